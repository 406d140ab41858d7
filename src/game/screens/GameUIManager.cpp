/*
 * Maps each change of the run's state to a set of screens to show and hide. GameManager raises the
 * change, and the switch acts on the new state, while the old one decides whether the cover is
 * lifted and whether an unlaunched run needs cleaning up. Only a win needs timing of its own,
 * which HandleWin provides as a routine.
 */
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

// Acts on the screens from left to right, all with the same duration.
template <class... Screens>
void Show(float duration = Viewport::kDefaultDuration) {
    (Viewport::GetViewport<Screens>()->Show(duration), ...);
}

template <class... Screens>
void Hide(float duration = Viewport::kDefaultDuration) {
    (Viewport::GetViewport<Screens>()->Hide(duration), ...);
}

/// A run may end before it was launched (given up during the pull, or by a debug key in the shop or at the
/// slingshot). The screens of those states make way for the end of the run, which the distance screen leads.
void LeaveUnlaunchedRun(GameState from) {
    // After a launch there is nothing to do here: the Flight state has already shown the distance
    // screen.
    if (from != GameState::Upgrade && from != GameState::MajorUpgrade && from != GameState::Slingshot &&
        from != GameState::Aiming)
        return;
    Hide<UpgradeScreen, CoinsScreen, MajorUpgradeScreen, SlingshotScreen>();
    Show<DistanceScreen>();
}

}  // namespace

// Subscribes before raising the event, so a state change made by a listener of `OnInit` is already
// heard.
void GameUIManager::Init() {
    GameManager::Instance()->OnGameStateChanged.Add(this, &GameUIManager::OnGameStateChanged);
    OnInit.Raise();
}

void GameUIManager::EnsureLoadingTransitionShown() {
    // Looks the screen up and tests the result, since a scene may lack one; a duration of 0 leaves
    // no fade.
    if (const Handle<TransitionScreen> cover = Viewport::FindViewport<TransitionScreen>()) cover->Show(0);
}

void GameUIManager::OnGameStateChanged(GameState from, GameState to) {
    // Behind a loading screen nobody would see the transitions.
    const bool preloaded = std::exchange(Quobel::QuobelKit::cameFromPreload, false);
    // The exchange above has cleared the flag, so only the first state change after a preload
    // skips its fades.
    if (from == GameState::None) Hide<TransitionScreen>(preloaded ? 0 : kCoverSeconds);

    switch (to) {
        // Going back to None covers the scene and clears away the end-of-run screens; the next
        // change out of None lifts the cover.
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
            // The debug key starts a reveal at the slingshot too, whose way back would cut it short.
            Hide<AimInputScreen, UpgradeScreen, CoinsScreen, SlingshotScreen>();
            Show<MajorUpgradeScreen>();
            break;
        case GameState::Slingshot:
            Hide<UpgradeScreen, CoinsScreen>();
            Show<SlingshotScreen, AimInputScreen>();
            break;
        // The aim input stays up, as the pull is still going on; Flight or the end of the run
        // hides it.
        case GameState::Aiming: Hide<SlingshotScreen>(); break;
        case GameState::Flight:
            Hide<AimInputScreen>();
            Show<FlightScreen, DistanceScreen>();
            break;
        case GameState::Completed:
            Hide<AimInputScreen>();
            // Must come before HandleWin. This may show the distance screen, which HandleWin hides
            // on a universe's last level; in the reverse order it would stay up.
            LeaveUnlaunchedRun(from);
            StartRoutine(HandleWin());
            break;
        case GameState::Failed:
            Hide<AimInputScreen, FlightScreen>();
            LeaveUnlaunchedRun(from);
            if (GameManager::Instance()->isNewBest) Show<ConfettiScreen>();
            break;
    }
}

// On a universe's last level the distance screen goes and the universe screen follows after 2
// seconds. On other levels the distance screen is left alone, and the level screen follows after
// 3.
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
