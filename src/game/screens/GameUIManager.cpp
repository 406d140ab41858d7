#include "game/screens/GameUIManager.h"

#include <utility>

#include "game/run/GameManager.h"
#include "game/screens/AimInputScreen.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/ConfettiScreen.h"
#include "game/screens/DistanceScreen.h"
#include "game/screens/FlightScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/MajorUpgradeScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/screens/SlingshotScreen.h"
#include "game/screens/TransitionScreen.h"
#include "game/screens/UniverseCompleteScreen.h"
#include "game/screens/UpgradeScreen.h"
#include "game/services/QuobelKit.h"

namespace vantrel {
namespace {

constexpr float kCoverSeconds = 0.4f;

template <class... Screens>
void Show(float duration = Viewport::kDefaultDuration) {
    (Viewport::GetViewport<Screens>()->Show(duration), ...);
}

template <class... Screens>
void Hide(float duration = Viewport::kDefaultDuration) {
    (Viewport::GetViewport<Screens>()->Hide(duration), ...);
}

}  // namespace

void GameUIManager::Init() {
    GameManager::Instance()->OnGameStateChanged.Add(this, &GameUIManager::OnGameStateChanged);
    OnInit.Raise();
}

void GameUIManager::EnsureLoadingTransitionShown() {
    if (const Handle<TransitionScreen> cover = Viewport::FindViewport<TransitionScreen>()) cover->Show(0);
}

void GameUIManager::OnGameStateChanged(GameState from, GameState to) {
    // Behind a loading screen nobody would see the transitions.
    const bool preloaded = std::exchange(Quobel::QuobelKit::cameFromPreload, false);
    if (from == GameState::None) Hide<TransitionScreen>(preloaded ? 0 : kCoverSeconds);

    switch (to) {
        case GameState::None:
            Show<TransitionScreen>(kCoverSeconds);
            Show<AimInputScreen>();
            Hide<DistanceScreen, LevelCompleteScreen, UniverseCompleteScreen>();
            break;
        case GameState::Intro: break;
        case GameState::Upgrade:
            Hide<AimInputScreen>();
            Show<UpgradeScreen, CoinsScreen>(preloaded ? 0 : Viewport::kDefaultDuration);
            Hide<SlingshotScreen>();
            break;
        case GameState::MajorUpgrade:
            Hide<AimInputScreen, UpgradeScreen, CoinsScreen>();
            Show<MajorUpgradeScreen>();
            break;
        case GameState::Slingshot:
            Hide<UpgradeScreen, CoinsScreen>();
            Show<SlingshotScreen, AimInputScreen>();
            break;
        case GameState::Aiming: Hide<SlingshotScreen>(); break;
        case GameState::Flight:
            Hide<AimInputScreen>();
            Show<FlightScreen, DistanceScreen>();
            break;
        case GameState::Completed:
            Hide<AimInputScreen>();
            StartRoutine(HandleWin());
            break;
        case GameState::Failed:
            Hide<AimInputScreen, FlightScreen>();
            // A run that is given up during the pull has no other control left that leads on.
            if (from == GameState::Aiming) Show<DistanceScreen>();
            if (GameManager::Instance()->isNewBest) Show<ConfettiScreen>();
            break;
    }
}

Routine GameUIManager::HandleWin() {
    Hide<FlightScreen>();
    Show<ConfettiScreen>();
    if (ScreenFlow::IsLastLevelOfUniverse()) {
        Hide<DistanceScreen>();
        co_await WaitSeconds(2);
        Show<UniverseCompleteScreen>();
    } else {
        ScreenEffects::PlaySound("glissando 1");
        co_await WaitSeconds(3);
        Show<LevelCompleteScreen>();
    }
}

}  // namespace vantrel
