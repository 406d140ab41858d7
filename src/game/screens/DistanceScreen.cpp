/*
 * Shows the distance in flight, keeps the label at the flag after a failure, and plays the ending
 * in which the label turns into the coin reward. The game's state changes start the routines: a
 * failure goes through a pause or the new-best notice to the earnings, while a completed level
 * goes straight to them. The routines await one another, so the steps run strictly in turn, while
 * `OnLateFrame` goes on placing the label beside them.
 */
#include "game/screens/DistanceScreen.h"

#include "engine/gfx/Camera.h"
#include "engine/math/Smoothing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/HapticManager.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/MultiplyCoinsScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/services/ABsHandler.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {
namespace {

constexpr int kScatteredCoins = 10;

/// The length of a step of the ending, which an experiment shortens.
float Paced(float usualSeconds, float shortenedSeconds) {
    // The experiment is read at each step, not once for the whole ending.
    return ABsHandler::speedUpEnding().on ? shortenedSeconds : usualSeconds;
}

}  // namespace

void DistanceScreen::OnStart() {
    if (!canvas) canvas = Canvas::Enclosing(distanceText->transform());
    if (!worldCamera) worldCamera = Camera::Main();
    ScreenEffects::Deactivate(newBestText, coinMultiplyCard);

    const Handle<GameManager> game = GameManager::Instance();
    game->OnGameStateChanged.Add(this, &DistanceScreen::OnGameStateChanged);
    // The run may have ended before the screen's first frame.
    OnGameStateChanged(GameState::Flight, game->gameState());
}

void DistanceScreen::OnLateFrame() {
    const GameManager& game = *GameManager::Instance();
    if (game.gameState() == GameState::Flight) {
        distanceText->text = fmt::format("{}m", RoundToInt(game.maxDistanceTravelled));
    } else if (game.gameState() == GameState::Failed && game.flagPole && worldCamera) {
        FollowFlag();
    }
}

void DistanceScreen::FollowFlag() {
    const FlagPole& flag = *GameManager::Instance()->flagPole;
    const Vec3 onScreen = worldCamera->WorldToScreenPoint(flag.transform().Position() + kUp * flag.height);
    // A negative depth means that the flag's top is behind the camera, where its projection is
    // meaningless, so the label stays where it was.
    if (onScreen.z < 0) return;

    Transform& label = distanceText->transform();
    // The label is placed by its local position, so the target is worked out in its parent's
    // space.
    const std::optional<Vec2> target =
        label.Parent().As<RectTransform>()->ScreenPointToLocal(onScreen, canvas->EventCamera());
    if (!target) return;
    // `distanceTextVel` carries the smoothing's speed from frame to frame. A smoothing time of 0
    // puts the label on the target at once.
    const Vec2 position = distanceTextSmoothTime > 0 ? SmoothDamp(Vec2(label.LocalPosition()), *target, distanceTextVel,
                                                                  distanceTextSmoothTime, Time::Delta())
                                                     : *target;
    label.SetLocalPosition(Vec3(position, 0));
}

void DistanceScreen::OnGameStateChanged(GameState /*from*/, GameState to) {
    if (!object().IsActiveInHierarchy()) return;
    if (to == GameState::Failed) StartRoutine(HandleLevelFailed());
    // Completing the last level of a universe starts no earnings sequence here.
    if (to == GameState::Completed && !ScreenFlow::IsLastLevelOfUniverse()) StartRoutine(EarningsSequence(true));
}

Routine DistanceScreen::HandleLevelFailed() {
    co_await WaitSeconds(Paced(1, 0.75f));
    if (GameManager::Instance()->isNewBest) {
        co_await AnnounceNewBest();
    } else {
        // The shortened ending has no second pause, so the earnings follow 0.75 s after the
        // failure instead of 1.5 s.
        co_await WaitSeconds(Paced(0.5f, 0));
    }
    co_await EarningsSequence(false);
}

Routine DistanceScreen::AnnounceNewBest() {
    ScreenEffects::PopIn(*newBestText);
    ScreenEffects::PlaySound("ping", 3);
    HapticManager::Impact(ImpactFeedback::Medium);
    co_await WaitSeconds(Paced(2.5f, 1.5f));
    newBestText->targetScale = 0;
    // Leaves the text time to shrink towards its new target scale before the earnings begin.
    co_await WaitSeconds(Paced(0.3f, 0.25f));
}

Routine DistanceScreen::EarningsSequence(bool completed) {
    const Handle<GameManager> game = GameManager::Instance();
    // The multiplier card has come and gone before the label changes from metres to coins.
    co_await ApplyMultiplier();
    distanceText->GetComponent<ElasticScale>()->Pop();
    distanceText->text = ScreenFlow::CoinsText(game->coinReward);
    // A failed run leaves the counter unshown at this point while the delaying experiment is on; a
    // completed one shows it regardless.
    if (completed || !ABsHandler::delayCoinReward().on) GetViewport<CoinsScreen>()->Show();
    // Has to come before the scattering, which uses the game's flag pole without a check.
    if (completed) game->CreateFakeFlagpole();
    game->flagPole->ScatterCoins(kScatteredCoins);
    // The experiment shortens this wait for a failed run only; a completed one takes the full 2 s.
    co_await WaitSeconds(completed ? 2 : Paced(2, 1));

    if (completed) {
        // A completed run collects its coins at once, while a failed one hands over to the
        // multiplying screen.
        game->flagPole->CollectCoins(true);
    } else {
        GetViewport<MultiplyCoinsScreen>()->Show();
    }
    distanceText->transform().SetParent(&transform());
    Hide();
}

Routine DistanceScreen::ApplyMultiplier() {
    // Whole-number division, so the sprite changes once per `kUpgradesPerTier` purchases, while
    // the multiplier's text is asked for separately.
    const int tier = GameManager::GetIncomeUpgradeCount() / GameManager::kUpgradesPerTier;
    coinMultiplyImage->sprite = GameManager::Instance()->GetIncomeUpgradeSprite(tier);
    coinMultiplyText->text = ScreenFlow::MultiplierText(GameManager::GetCoinMultiplier());
    const Handle<vantrel::CanvasGroup> card = coinMultiplyCard->object().GetComponent<vantrel::CanvasGroup>();
    ScreenEffects::PopIn(*card);
    ScreenEffects::PlaySound("bubble pop");
    co_await WaitSeconds(0.5f);
    // Awaited, because switching the card off any sooner would cut its flight short.
    co_await ScreenEffects::FlyOff(card, Paced(0.5f, 0.45f));
    ScreenEffects::Deactivate(card);
}

}  // namespace vantrel
