/*
 * Shows the failed run's reward and lets an advert double it once the ad service reports a grant.
 * The reward lives in GameManager: the doubling changes it there, and the text only counts up to
 * it. `isShowingRV` keeps a second doubling from starting while one is playing, and Next retries
 * the run and hides the screen.
 */
#include "game/screens/MultiplyCoinsScreen.h"

#include "common/NumberFormatter.h"
#include "common/TimingExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "game/app/Coins.h"
#include "game/app/HapticManager.h"
#include "game/run/GameManager.h"
#include "game/screens/ConfettiScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/services/QuobelKit.h"
#include "game/widgets/UIButton.h"

namespace vantrel {
namespace {

constexpr Vec2 kShrunkDialogSize{320, 320};

}  // namespace

void MultiplyCoinsScreen::OnStart() {
    nextButton->onClick.Add(this, &MultiplyCoinsScreen::Next);
    RVButton->onClick.Add(this, &MultiplyCoinsScreen::TryShowRV);
}

void MultiplyCoinsScreen::OnStartShow() {
    // Reset here too, because OnEndHide may have stopped the doubling before it cleared the flag.
    isShowingRV = false;
    ScreenEffects::Deactivate(chargeParticles);
    const bool offered = Quobel::QuobelKit::CanOfferRewardedAd();
    RVButton->object().SetActive(offered);
    SetDialogShrinked(!offered);
    coinRewardText->text = NumberFormatter::FormatNumber(GameManager::Instance()->coinReward);
}

void MultiplyCoinsScreen::OnEndHide() {
    StopAllRoutines();
}

void MultiplyCoinsScreen::OnFrame() {
    // The angle comes from the time itself, not from steps per frame: at 45 degrees per second it
    // is 90 after 2 seconds.
    starburst->transform().SetLocalEulerAngles({0, 0, starburstSpinSpeed * Time::Now()});
    ScreenEffects::Pulse(*RVButtonParent, RVButtonParentScaleVariance, RVButtonParentScalePeriod);
}

void MultiplyCoinsScreen::SetDialogShrinked(bool shrinked) {
    if (shrinked) dialog->SetSizeDelta(kShrunkDialogSize);
}

void MultiplyCoinsScreen::Next() {
    GameManager::Instance()->Retry();
    Hide();
}

void MultiplyCoinsScreen::TryShowRV() {
    if (isShowingRV || !Quobel::QuobelKit::Instance()) return;
    Quobel::QuobelKit::Instance()->ShowRewardedAd(this, &MultiplyCoinsScreen::OnDoublingRewardedAdResult);
}

void MultiplyCoinsScreen::OnDoublingRewardedAdResult(bool granted) {
    // Once the screen is leaving, the reward is being paid out.
    if (granted && IsShow() && !isShowingRV) StartRoutine(HandleShowRV());
}

Routine MultiplyCoinsScreen::HandleShowRV() {
    const Handle<GameManager> game = GameManager::Instance();
    const int64_t single = game->coinReward;
    isShowingRV = true;
    // The reward is raised before the first wait, so cutting the animation short does not lose it.
    // A reward of 120 becomes 240.
    game->coinReward = AddCoins(single, single);
    SetDialogShrinked(true);
    // With both buttons gone, the player can neither leave nor ask again during the burst.
    ScreenEffects::Deactivate(nextButton, RVButton);
    co_await WaitSeconds(0.25f);

    co_await ScreenEffects::ChargeAndBurst(coinsElasticScale, chargeParticles, dustParticles);
    ScreenEffects::PlayBurstSounds();
    // Runs alongside this routine; the count takes 1 second, as long as the wait below, so the pop
    // comes as it ends.
    StartRoutine(HandleUpdateText(single, game->coinReward, 1));
    HapticManager::Impact(ImpactFeedback::Heavy);
    co_await WaitSeconds(1);

    coinsElasticScale->Pop();
    GetViewport<ConfettiScreen>()->Burst();
    co_await WaitSeconds(0.5f);

    ScreenEffects::PopIn(*nextButton);
    isShowingRV = false;
}

Routine MultiplyCoinsScreen::HandleUpdateText(int64_t from, int64_t to, float duration) {
    co_await Extensions::Animate(duration, [&](float t) {
        const float value = LerpUnclamped(static_cast<float>(from), static_cast<float>(to), t);
        coinRewardText->text = NumberFormatter::FormatNumber(ToCoins(value));
    });
    // Floats cannot hold every integer above 16,777,216, so the exact amount is written at the
    // end.
    coinRewardText->text = NumberFormatter::FormatNumber(to);
}

}  // namespace vantrel
