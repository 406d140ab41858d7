// The coins at the pole's foot: their burst, their bouncing and their flight into the counter.
#include "engine/gfx/Camera.h"
#include "engine/math/Easing.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioManager.h"
#include "game/app/Coins.h"
#include "game/app/HapticManager.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {
namespace {

// At the default step of 1/60 s this covers about 0.13 s; a longer frame loses the rest, so that
// one slow frame does not cause ever more steps in the next.
constexpr int kMaxStepsPerFrame = 8;
constexpr float kMaxBounceRise = 0.1f;  ///< a coin that meets the floor rising faster than this stops, m/s
// By this point the cubic easing has brought the coin to 0.9995 of the way, so cutting the flight
// short does not show.
constexpr float kArrivalProgress = 0.95f;
constexpr float kScreenTopHeight = 0.9f;  ///< where carried-over coins fly, as a share of the screen's height
constexpr float kScreenTopDepth = 2.5f;   ///< m

}  // namespace

// One coin's flight, planned once and kept by `Collect` until all have arrived. `started` makes
// the take-off sound play once.
struct FlagPole::CoinFlight {
    Handle<SceneObject> coin;
    Vec3 start;
    float startTime = 0;
    int64_t share = 0;
    bool started = false;
};

void FlagPole::ScatterCoins(int count) {
    HapticManager::Impact(ImpactFeedback::Light);
    // Coins added now would have no flight and no share, and would be destroyed with the others
    // when the collection ends.
    if (isCollectingCoins) return;
    // Time left over from an earlier burst must not move new coins, but coins still bouncing need
    // their remainder.
    if (activeCoins.empty()) coinSimulationAccumulator = 0;
    ScreenEffects::PlaySound("bubble pop", 2, 2);
    ScreenEffects::PlaySound("coin drop", 2);

    const Vec3 foot = transform().Position() + kUp * coinFloorHeight;
    const float firstHeading = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // Spreads the burst evenly round the circle: 4 coins leave a quarter turn apart.
        const float heading = firstHeading + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const float speed = Random::Range(minCoinScatterVelocity, maxCoinScatterVelocity);
        activeCoins.push_back({Instantiate(coinPrefab, foot, coinPrefab->transform().Rotation()),
                               Vec3(std::sin(heading), coinVelY, std::cos(heading)) * speed, foot, foot});
    }
}

// Moves the coins in fixed steps, so that their bounces do not depend on the frame rate, and draws
// them between the last two. With a step of 1/60 s, a frame of 0.04 s from an empty accumulator
// makes two steps and leaves 0.4 of a step, so each coin is drawn 0.4 of the way from
// `prevPosition` to `position`.
void FlagPole::SimulateCoins() {
    const float step = std::max(coinSimulationTimestep, 1e-4f);
    coinSimulationAccumulator += Time::Delta();
    for (int steps = 0; coinSimulationAccumulator >= step; ++steps) {
        if (steps == kMaxStepsPerFrame) {
            coinSimulationAccumulator = 0;
            break;
        }
        for (CoinData& coin : activeCoins) StepCoin(coin, step);
        coinSimulationAccumulator -= step;
    }
    for (const CoinData& coin : activeCoins) {
        if (!coin.coinObject || !coin.coinObject->IsActiveInHierarchy()) continue;
        coin.coinObject->transform().SetPosition(
            Lerp(coin.prevPosition, coin.position, coinSimulationAccumulator / step));
    }
}

void FlagPole::StepCoin(CoinData& coin, float step) const {
    const float floor = transform().Position().y + coinFloorHeight;
    // Saved before the move, as the drawing blends from here.
    coin.prevPosition = coin.position;
    coin.velocity.y += coinGravity * step;
    coin.position += coin.velocity * step;
    // Friction and bounce below apply only to a coin that has reached the floor, a level plane at
    // the pole's foot.
    if (coin.position.y > floor) return;
    coin.position.y = floor;
    coin.velocity.x -= coinFriction * coin.velocity.x * step;
    coin.velocity.z -= coinFriction * coin.velocity.z * step;
    // A coin falling at 4 m/s leaves the floor at 2 m/s with the default damping of 0.5.
    coin.velocity.y = coin.velocity.y < kMaxBounceRise ? -coinBounceDamping * coin.velocity.y : 0;
}

// The flag also halts `SimulateCoins`, which would otherwise move the coins during their flight.
// The test for coins comes first: with none, no routine starts that could clear the flag again.
void FlagPole::CollectCoins(bool toCounter) {
    // A second collection of the same coins would pay them twice.
    if (activeCoins.empty() || std::exchange(isCollectingCoins, true)) return;
    StartRoutine(Collect(toCounter));
}

Routine FlagPole::Collect(bool toCounter) {
    std::vector<CoinFlight> flights = PlanFlights();
    const Vec3 target = CollectTarget(toCounter);
    for (bool allArrived = false; !allArrived;) {
        allArrived = true;
        // `&=` does not short-circuit, so the remaining coins fly on even after one has reported
        // that it is still under way.
        for (CoinFlight& flight : flights) allArrived &= Fly(flight, target, toCounter);
        co_await NextFrame();
    }
    // Empties the list first, so that it holds no destroyed coins and the next burst starts
    // afresh.
    for (const CoinData& coin : std::exchange(activeCoins, {})) Destroy(coin.coinObject);
    // Saves once, after the shares have been added, rather than once for each coin.
    if (toCounter) ApplicationManager::appData()->SavePlayerData();
    isCollectingCoins = false;
    coinSimulationAccumulator = 0;
}

// Needs at least one coin, which `CollectCoins` ensures, since the reward is divided by their
// number.
std::vector<FlagPole::CoinFlight> FlagPole::PlanFlights() const {
    const int64_t reward = GameManager::Instance()->coinReward;
    const int64_t count = std::ssize(activeCoins);
    std::vector<CoinFlight> flights;
    for (const CoinData& coin : activeCoins) {
        flights.push_back({
            .coin = coin.coinObject,
            .start = coin.coinObject->transform().Position(),
            .startTime = Time::Now() + Random::Range(minCoinStartCollectDelay, maxCoinStartCollectDelay),
            .share = reward / count + (std::ssize(flights) < reward % count ? 1 : 0),
        });
    }
    return flights;
}

// Worked out once for the whole collection, so the coins do not follow a camera that moves
// meanwhile. Without a camera or a counter they fly to the world's origin.
Vec3 FlagPole::CollectTarget(bool toCounter) const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return kZero;
    if (!toCounter) {
        return camera->ScreenToWorldPoint({Screen::Width() / 2, kScreenTopHeight * Screen::Size().y, kScreenTopDepth});
    }
    const auto counter = Viewport::FindViewport<CoinsScreen>();
    if (!counter) return kZero;
    const Vec2 pixel = counter->coinsElasticScale->transform().Position();
    return camera->ScreenToWorldPoint({pixel, coinCollectCameraDistance});
}

bool FlagPole::Fly(CoinFlight& flight, const Vec3& target, bool toCounter) {
    // An arrived coin is inactive and keeps answering true while `Collect` waits for the others.
    if (!flight.coin || !flight.coin->IsActiveSelf()) return true;
    // Stays 0 until the coin's own delay is over; with the default duration of 1 s it arrives 0.95
    // s after that.
    const float progress = std::max(0.0f, Time::Now() - flight.startTime) / coinCollectDuration;
    if (progress > 0 && !std::exchange(flight.started, true)) {
        if (const auto audio = AudioManager::Instance()) {
            audio->PlayClip("bubble pop", {.pitch = 1.5f, .pitchVariance = 0.1f, .volume = 0.3f});
        }
    }
    if (progress < kArrivalProgress) {
        flight.coin->transform().SetPosition(Lerp(flight.start, target, Evaluate(Ease::InOutCubic, progress)));
        flight.coin->transform().SetLocalScale(kOne * (1 - Evaluate(Ease::InBack, progress)));
        return false;
    }
    // Hidden before it is delivered, so that the next call returns at the top and the share is not
    // paid twice.
    flight.coin->SetActive(false);
    Log::Guarded(*this, [&] { Deliver(flight.share, toCounter); });
    return true;
}

// Changes the record in memory only; `Collect` saves it at the end. The counter on screen rises in
// both cases, if there is one.
void FlagPole::Deliver(int64_t share, bool toCounter) {
    if (toCounter) {
        PlayerData& player = ApplicationManager::playerData();
        player.coinCount = AddCoins(player.coinCount, share);
        coinsPaid = AddCoins(coinsPaid, share);
    }
    if (const auto counter = Viewport::FindViewport<CoinsScreen>()) counter->IncrementCoins(static_cast<double>(share));
    HapticManager::Impact(ImpactFeedback::Light);
}

}  // namespace vantrel
