/*
 * Shows a universe panel in one of two ways, chosen by animationOnly: the cards appear one after
 * another, or the finished level's progress is played out and the next card unlocked. In the
 * second case the next button appears at the end and moves the game on. After the last level of a
 * universe a new panel slides in and takes over universeUI. Chains of awaited routines keep the
 * steps in order, while slides and bar fills run alongside them.
 */
#include "game/screens/UniversesScreen.h"

#include "common/TimingExtensions.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/app/ApplicationManager.h"
#include "game/run/GameManager.h"
#include "game/screens/ConfettiScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/screens/UniverseDialog.h"
#include "game/screens/UniverseUI.h"
#include "game/widgets/UIButton.h"

namespace vantrel {
namespace {

constexpr float kCardDelaySeconds = 0.05f;
constexpr float kFillSeconds = 0.75f;
constexpr float kSlideSeconds = 2;

/// The panel may be destroyed on the way.
Routine Slide(Handle<UniverseUI> panel, float fromY, float toY) {
    co_await Extensions::Animate(kSlideSeconds, [&](float t) {
        if (panel) panel->transform().SetLocalPosition({0, Lerp(fromY, toY, Evaluate(Ease::InOutCubic, t)), 0});
    });
}

}  // namespace

void UniversesScreen::OnStart() {
    // OnStart and OnStartShow both call this, so the panel exists whichever of them comes first.
    Initialize();
}

void UniversesScreen::Initialize() {
    // Sets the flag and tests its old value in one step, so handlers and panel are made once.
    if (std::exchange(initialized, true)) return;
    backButton->onClick.Add(this, [this] { ScreenFlow::ReturnToShop(*this); });
    nextButton->onClick.Add(this, [this] {
        Hide();
        GameManager::Instance()->GoToNextLevel();
    });
    CreatePanel(ApplicationManager::playerData().universeIndex, ApplicationManager::playerData().levelIndex);
}

// Replaces universeUI without touching the panel it held; EnterNextUniverse arranges the old one's
// removal beforehand.
void UniversesScreen::CreatePanel(int universeIndex, int levelIndex) {
    const UniverseData& universe = ScreenFlow::Universe(universeIndex);
    universeUI = Instantiate(universeUIPrefab, main);
    universeUI->transform().SetAsFirstSibling();
    universeUI->InitDialogs(universe, levelIndex);
    universeUI->InitProgressBar(universeIndex, static_cast<int>(universe.levelDatas.size()), levelIndex);
}

void UniversesScreen::OnStartShow() {
    Initialize();
    ScreenEffects::Deactivate(chargeParticles, nextButton);
    backButton->object().SetActive(!animationOnly);
    if (animationOnly) {
        StartRoutine(ShowLevelUpAnimation());
    } else {
        universeUI->ShowDialogs(kCardDelaySeconds);
    }
}

Routine UniversesScreen::ShowLevelUpAnimation() {
    // The player data still names the level just finished, so the card to unlock is one further
    // on.
    const int finishedLevel = ApplicationManager::playerData().levelIndex;
    universeUI->FillBar(finishedLevel, kFillSeconds);
    if (ScreenFlow::IsLastLevelOfUniverse()) {
        co_await WaitSeconds(0.5f);
        co_await EnterNextUniverse();
    } else {
        co_await WaitSeconds(0.25f);
        // In range because the last level took the other branch: with five levels, finishing index
        // 3 unlocks card 4.
        co_await Unlock(universeUI->dialogs.at(finishedLevel + 1));
        ScreenEffects::PlayBurstSounds();
        GetViewport<ConfettiScreen>()->Burst();
        co_await WaitSeconds(0.5f);
    }
    ScreenEffects::GrowIn(*nextButton);
}

Routine UniversesScreen::EnterNextUniverse() {
    GetViewport<ConfettiScreen>()->Burst();
    universeUI->progressToElasticScale->Pop();
    universeUI->headerTextElasticScale->Pop();
    co_await WaitSeconds(0.25f);

    const float height = main->Size().y;
    // The old panel has to be sent off and scheduled for destruction before CreatePanel, which
    // points universeUI at the new one. The delay equals the slide's length, so the panel lasts
    // until it has moved a full height down.
    StartRoutine(Slide(universeUI, 0, -height));
    Destroy(Handle(&universeUI->object()), kSlideSeconds);
    // Level -1 locks every card of the new panel, so the first can be unlocked in view.
    CreatePanel(ApplicationManager::playerData().universeIndex + 1, -1);
    StartRoutine(Slide(universeUI, height, 0));
    co_await WaitSeconds(1.5f);

    universeUI->progressFromElasticScale->Pop();
    // FillBar starts from the current fill, so the bar is emptied first; -1 then makes it run up
    // to card 0.
    universeUI->progressBarFillImage->fillAmount = 0;
    universeUI->FillBar(-1, kFillSeconds);
    co_await WaitSeconds(0.25f);

    // The panel is still sliding, and takes the effects along.
    chargeParticles->transform().SetParent(&universeUI->transform());
    dustParticles->transform().SetParent(&universeUI->transform());
    co_await Unlock(universeUI->dialogs.front());
    ScreenEffects::PlaySound("ping", 2);
}

Routine UniversesScreen::Unlock(Handle<UniverseDialog> card) {
    // Placed before the effect starts, and after any change of parent by EnterNextUniverse, so the
    // particles begin on the card.
    chargeParticles->transform().SetPosition(card->transform().Position());
    dustParticles->transform().SetPosition(card->transform().Position());
    co_await ScreenEffects::ChargeAndBurst(card, chargeParticles, dustParticles);
    // The card changes its look once the charge is over, as the burst begins.
    card->SetUnlocked(true);
}

}  // namespace vantrel
