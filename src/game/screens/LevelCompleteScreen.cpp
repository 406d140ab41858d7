/*
 * Plays a timed celebration each time the screen is shown: swipe, title, then the income card
 * bursting from its present multiplier to the next tier's. The next button appears last, so the
 * player cannot press it before the sequence is through.
 */
#include "game/screens/LevelCompleteScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "game/app/HapticManager.h"
#include "game/run/GameManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/widgets/TextPopEffect.h"
#include "game/widgets/UIButton.h"

namespace vantrel {

void LevelCompleteScreen::OnStart() {
    nextButton->onClick.Add(this, &LevelCompleteScreen::Next);
}

void LevelCompleteScreen::OnStartShow() {
    StartRoutine(HandleStartShow());
}

void LevelCompleteScreen::Next() {
    ScreenFlow::ContinueToMap(*this);
}

Routine LevelCompleteScreen::HandleStartShow() {
    // Whatever is revealed step by step below is switched off first, so a repeated show starts
    // blank.
    ScreenEffects::Deactivate(titleTextEffect, rewardText, doubleIncomeText, incomeElasticScale, nextButton,
                              chargeParticles);
    HapticManager::Impact(ImpactFeedback::Heavy);
    StartRoutine(ScreenEffects::Swipe(tireSwipeImage));
    co_await WaitSeconds(0.1f);

    ScreenEffects::SpellOut(*titleTextEffect);
    // The last level of a universe skips the income reveal and only holds the title longer.
    if (ScreenFlow::IsLastLevelOfUniverse()) {
        co_await WaitSeconds(2);
    } else {
        co_await WaitSeconds(1);
        co_await RevealDoubledIncome();
    }
    ScreenEffects::PopIn(*nextButton);
}

Routine LevelCompleteScreen::RevealDoubledIncome() {
    ScreenEffects::GrowIn(*rewardText);
    co_await WaitSeconds(0.5f);

    ScreenEffects::GrowIn(*incomeElasticScale);
    ShowIncome(0);
    co_await WaitSeconds(0.75f);

    // Waits for the burst, so that the new value replaces the old one at that moment.
    co_await ScreenEffects::ChargeAndBurst(incomeElasticScale, chargeParticles, dustParticles);
    ScreenEffects::PlayBurstSounds();
    StartRoutine(ScreenEffects::Flash(flashGroup));
    HapticManager::Impact(ImpactFeedback::Heavy);
    // The next level raises the multiplier exactly as one more tier would.
    ShowIncome(1);
    ScreenEffects::GrowIn(*doubleIncomeText);
    co_await WaitSeconds(1);
}

// Splits the upgrade count into full tiers and a remainder. If a tier took 5 upgrades, a count of
// 12 would be tier 2 with 2 pips, and one tier ahead would show tier 3 with the same 2 pips.
void LevelCompleteScreen::ShowIncome(int tiersAhead) {
    const auto [tier, pips] = std::div(GameManager::GetIncomeUpgradeCount(), GameManager::kUpgradesPerTier);
    incomeImage->sprite = GameManager::Instance()->GetIncomeUpgradeSprite(tier + tiersAhead);
    incomeMultText->text = ScreenFlow::MultiplierText(GameManager::GetCoinMultiplier(tier + tiersAhead, pips));
}

}  // namespace vantrel
