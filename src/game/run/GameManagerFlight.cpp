// From the launch to the next scene load: progress, the end of the run, its reward and its flags.
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Coins.h"
#include "game/car/Car.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/run/UpgradeTiers.h"
#include "game/services/ABsHandler.h"
#include "game/services/Analytics.h"
#include "game/slingshot/Slingshot.h"
#include "track/TrackTerrainLine.h"

namespace vantrel {
namespace {

constexpr float kMinProgressSpeed = 0.1f;       ///< m/s
constexpr float kPipShare = 0.1f;               ///< of a tier's multiplier that each purchase within the tier adds
constexpr float kBestFlagFadeDuration = 0.25f;  ///< s
constexpr int kPendingPayoutCoins = 10;
constexpr float kPendingPayoutDelay = 0.35f;  ///< from the burst to the collection, s

/// How long the end of a failed run is left to sink in, s.
float EndingPause() {
    return ABsHandler::speedUpEnding().on ? 1.0f : 1.75f;
}

// A missing pole counts as done, so the loops that wait on it end instead of hanging.
bool IsDoneCollecting(const Handle<FlagPole>& pole) {
    return !pole || !pole->isCollectingCoins;
}

template <class T>
void DisableAll(const SceneObject& root) {
    for (const Handle<T>& component : root.GetComponentsInChildren<T>(true)) component->SetEnabled(false);
}

}  // namespace

// Works in metres from the level's start. A frame counts as progress only if the car gained more
// than kMinProgressSpeed times the frame's duration: with 12 m before and a frame of 0.02 s the
// threshold is 12.002 m, so reaching 12.001 m counts as standing still.
void GameManager::TrackFlight() {
    const float distance = car->distanceTravelled - level->StartDistance();
    // The exchange yields the previous frame's distance and stores this one for the next frame.
    const float threshold = std::exchange(prevDistanceTravelled, distance) + kMinProgressSpeed * Time::Delta();
    if (distance > maxDistanceTravelled) {
        maxDistanceTravelled = distance;
        maxDistancePosition = car->transform().Position();
    }
    const bool progressing = distance > threshold;
    // Has to run before noProgress is overwritten: only the first stalled frame starts the clock,
    // and one progressing frame makes the next stall start afresh.
    if (!progressing && !noProgress) noProgressStartTime = Time::Now();
    noProgress = !progressing;

    // The finish is tested first, so a car beyond it completes the level even if its stall has
    // just timed out.
    if (distance > level->Length()) {
        CompleteLevel();
    } else if (noProgress && Time::Now() > noProgressStartTime + noProgressTimer) {
        FailLevel(false);
    }
    if (state == GameState::Flight) OnFlight.Raise();
}

// Outside flight the zone has no effect, so a run that has already ended is not failed again from
// here.
void GameManager::OnCarEnterFailZone() {
    if (state == GameState::Flight) FailLevel(false);
}

// The order matters: RecordBestDistance sets isNewBest, which decides how the old best flag goes,
// and the new flag and the reward are in place before the state change and the event announce the
// failure.
void GameManager::FailLevel(bool airborne) {
    ReportProgression(ProgressionStatus::Fail);
    RecordBestDistance();
    RemovePersistentBestFlagPole(isNewBest);
    flagPole = CreateFlagPole(maxDistancePosition);
    flagPole->Init(airborne);
    coinReward = ToCoins(maxDistanceTravelled * GetCoinMultiplier());
    SetGameState(GameState::Failed);
    onFailedLevel.Raise();
}

// A repeated call works the reward out again but reports the completion only once. The finish
// distance is what pays, so flying on beyond it earns no more.
void GameManager::CompleteLevel() {
    if (state != GameState::Completed) ReportProgression(ProgressionStatus::Complete);
    coinReward = ToCoins(level->FinishDistance() * GetCoinMultiplier());
    SetGameState(GameState::Completed);
}

// Measures along z to the farthest point, with 0 as the least, and equalling the old best is not a
// new best. Only x and the distance are saved; PlacePersistentBestFlagPole adds the start distance
// back to recover z.
void GameManager::RecordBestDistance() {
    PlayerData& player = ApplicationManager::playerData();
    const float distance = std::max(maxDistancePosition.z - level->StartDistance(), 0.0f);
    isNewBest = distance > player.bestLevelDistance;
    if (!isNewBest) return;
    player.bestLevelDistance = distance;
    player.bestLevelFlagPoleX = maxDistancePosition.x;
    ApplicationManager::appData()->SavePlayerData();
    StartRoutine(ShowNewBestLine());
}

Routine GameManager::ShowNewBestLine() const {
    co_await WaitSeconds(EndingPause());
    level->bestLine->object().SetActive(true);
    level->PlaceBestLine(ApplicationManager::playerData().bestLevelDistance);
    level->bestLine->Show();
}

Handle<FlagPole> GameManager::CreateFlagPole(const Vec3& position) const {
    return Instantiate(flagPolePrefab, position, flagPolePrefab->transform().Rotation());
}

// The record holds no height, so the flag stands at the slingshot's. Without a best distance above
// 0 there is no flag.
void GameManager::PlacePersistentBestFlagPole() {
    const PlayerData& player = ApplicationManager::playerData();
    if (!ABsHandler::persistentFlagpole().on || player.bestLevelDistance <= 0) return;
    persistentBestFlagPole = CreateFlagPole({player.bestLevelFlagPoleX, level->slingshot->transform().Position().y,
                                             level->StartDistance() + player.bestLevelDistance});
    persistentBestFlagPole->InitStatic();
}

void GameManager::RemovePersistentBestFlagPole(bool fadeOut) {
    // Clearing the member first makes a second call find nothing to remove.
    const Handle<FlagPole> pole = std::exchange(persistentBestFlagPole, nullptr);
    if (!pole) return;
    if (fadeOut) {
        pole->FadeOutAndDestroy(kBestFlagFadeDuration);
    } else {
        Destroy(Handle(&pole->object()));
    }
}

// Scaling to zero hides the flag but keeps it in flagPole, where CollectAndReload collects from it
// as it does after a failure.
void GameManager::CreateFakeFlagpole() {
    RemovePersistentBestFlagPole(false);
    flagPole = CreateFlagPole(maxDistancePosition);
    flagPole->Init(false);
    flagPole->transform().SetLocalScale(kZero);
}

void GameManager::Retry() {
    // Only the first call gets through, so repeated presses neither count further attempts nor
    // collect the reward twice.
    if (std::exchange(retrying, true)) return;
    ++ApplicationManager::playerData().levelAttemptCount;
    StartRoutine(CollectAndReload());
}

Routine GameManager::CollectAndReload() {
    const bool carryOver = ABsHandler::delayCoinReward().on;
    // The reward is added to what is already pending, and the flag is then told not to pay, or the
    // same coins would count twice.
    if (carryOver) ApplicationManager::pendingCoinReward = AddCoins(ApplicationManager::pendingCoinReward, coinReward);
    if (flagPole) flagPole->CollectCoins(!carryOver);
    // The reload waits for whichever takes longer, the pause or the collection.
    const float resetTime = Time::Now() + EndingPause();
    while (Time::Now() < resetTime || !IsDoneCollecting(flagPole)) co_await NextFrame();
    Reset();
}

Routine GameManager::PayPendingReward() {
    if (ApplicationManager::pendingCoinReward <= 0) co_return;
    co_await NextFrame();
    // Checked again because the pending amount may have been taken during the frame's wait.
    if (ApplicationManager::pendingCoinReward <= 0) co_return;

    // Taking the amount out at once keeps a later call from paying it again.
    const int64_t reward = std::exchange(ApplicationManager::pendingCoinReward, 0);
    coinReward = reward;
    const Handle<FlagPole> pole = CreateFlagPole(level->slingshot->transform().Position() + kUp);
    // From here until the collection is done, OnQuit can find the pole and credit what it has not
    // yet paid.
    pendingPayout = {pole, reward};
    // Runs before the coins are scattered, so it reaches only the components that the pole has at
    // this point.
    DisableAll<Renderer>(pole->object());
    DisableAll<Collider>(pole->object());
    pole->ScatterCoins(kPendingPayoutCoins);
    co_await WaitSeconds(kPendingPayoutDelay);

    pole->CollectCoins(true);
    while (!IsDoneCollecting(pole)) co_await NextFrame();
    // Once collected, the payout must be cleared, or OnQuit would still treat it as being on its
    // way.
    pendingPayout = {};
    // A very short run may have ended meanwhile, and the reward is then that run's.
    if (state != GameState::Failed && state != GameState::Completed) coinReward = 0;
    if (pole) Destroy(Handle(&pole->object()));
}

void GameManager::OnQuit() {
    Singleton::OnQuit();
    if (!pendingPayout.pole) return;
    // The coins that are still in the air were earned in an earlier run, and would be lost.
    PlayerData& player = ApplicationManager::playerData();
    // Credits only the unpaid rest: of 500 coins with 320 paid, 180 are added. The lower bound of
    // 0 keeps the count from being reduced.
    player.coinCount =
        AddCoins(player.coinCount, std::max<int64_t>(pendingPayout.amount - pendingPayout.pole->CoinsPaid(), 0));
    ApplicationManager::appData()->SavePlayerData();
}

int GameManager::GetIncomeUpgradeCount() {
    return ApplicationManager::playerData().incomeUpgradeCount;
}

// Splits the purchases into full tiers and the rest: 13 purchases make tier 2 with 3 pips.
float GameManager::GetCoinMultiplier(int upgradeCount) {
    return GetCoinMultiplier(upgradeCount / kUpgradesPerTier, upgradeCount % kUpgradesPerTier);
}

// Each tier and each level doubles the base, and each pip adds a tenth of it. Tier 2 with 3 pips
// at level index 1 gives a base of 8 and a multiplier of 10.4.
float GameManager::GetCoinMultiplier(int tierCount, int pips) {
    const float exponent =
        static_cast<float>(tierCount) + static_cast<float>(ApplicationManager::playerData().levelIndex);
    // Kept finite, since infinity times no pips would not be a number.
    const float base = std::min(std::exp2(exponent), std::numeric_limits<float>::max());
    return base + base * kPipShare * static_cast<float>(pips);
}

// The level index shifts the choice, so tier 1 at level index 2 shows the picture at position 3.
Handle<Sprite> GameManager::GetIncomeUpgradeSprite(int index) const {
    return UpgradeTiers::AtOrRepeated(incomeUpgradeSprites, incomeUpgradeRepeatSprites,
                                      index + ApplicationManager::playerData().levelIndex);
}

}  // namespace vantrel
