/*
 * Plays the game by touch, deciding from the JSON state that each command returns. PlayLevel
 * repeats a cycle of Shop, PlayRun and Continue until a run finishes the level, and each of these
 * leaves the game where the next one starts. Within a run, Drive alternates short random glances
 * with decisions on rockets and steering, and the RunRecord follows along. The member thumbDown is
 * carried from glance to glance, since it decides both which touch events are sent and how much
 * drift is tolerated.
 */
#include "playtest/CasualPlayer.h"

#include "content/levels/Levels.h"
#include "game/run/LevelSequenceData.h"

namespace vantrel {
namespace {

constexpr float kShortestGlance = 0.12f;  ///< between two looks at the road, s
constexpr float kLongestGlance = 0.24f;
constexpr float kEndlessRun = 120;  ///< s

constexpr float kAnticipation = 1.2f;   ///< how far ahead the car's drift is judged, s
constexpr float kAlarmingDrift = 1.8f;  ///< from the road's centre, at which the thumb goes down, m
constexpr float kSettledDrift = 0.6f;   ///< and at which it comes off again
constexpr float kFullLockDrift = 11;
constexpr float kRocketSpeed = 36;  ///< above which the car seems fast enough without rockets, m/s

// In screen widths.
constexpr Vec2 kThumbRest{0.25f, 0.55f};
constexpr float kJoystickReach = 0.11f;

constexpr std::array kOnwardControls = {"RateDialog/Close", "MultiplyCoinsScreen/Next", "LevelCompleteScreen/Next",
                                        "UniverseCompleteScreen/Next", "UniversesScreen/Next"};

}  // namespace

// The car and the slingshot get the same count, both in total and for the current level, while
// rockets are counted for the level alone.
Json LevelEntry::Save(int upgrades, int rockets) const {
    return {{"universeIndex", universeIndex},
            {"levelIndex", levelIndex},
            {"carUpgradeCount", upgrades},
            {"currentLevelCarUpgradeCount", upgrades},
            {"slingshotUpgradeCount", upgrades},
            {"currentLevelSlingshotUpgradeCount", upgrades},
            {"currentLevelRocketUpgradeCount", rockets},
            {"hasShownRateBox", true}};
}

std::vector<LevelEntry> CasualPlayer::ListLevels() {
    Boot();
    std::vector<LevelEntry> levels;
    for (int universeIndex = 0; const UniverseData& universe : LevelCatalogue()->universeDatas) {
        for (int levelIndex = 0; const LevelData& level : universe.levelDatas) {
            levels.push_back({level.sceneField, universeIndex, levelIndex++});
        }
        ++universeIndex;
    }
    return levels;
}

// Waits for the coins to drop and for the shop to be usable again before choosing anew. Without
// that, the next choice could rest on the old prices and coins.
void CasualPlayer::Shop() {
    while (const std::optional<std::string> upgrade = CheapestAffordable()) {
        const int64_t coins = Player("coinCount");
        Tap("UpgradeScreen/" + *upgrade);
        WaitUntil("the purchase", [&] { return Player("coinCount") < coins && IsInShop(); });
    }
}

std::optional<std::string> CasualPlayer::CheapestAffordable() const {
    const auto price = [&](const char* upgrade) { return state["prices"][upgrade].get<int64_t>(); };
    // Of equal prices the first in the list wins. With Slingshot and Car at 50, Income at 80 and
    // 50 coins, this buys Slingshot, as a price equal to the coins is affordable. If even the
    // cheapest costs too much, so do the others.
    const char* cheapest = std::ranges::min({"Slingshot", "Car", "Income"}, {}, price);
    if (price(cheapest) > Player("coinCount")) return std::nullopt;
    return cheapest;
}

RunRecord CasualPlayer::PlayRun() {
    Launch(whims.Range(-habits.aimError, habits.aimError));
    return Drive();
}

RunRecord CasualPlayer::Drive(float untilProgress) {
    RunRecord record;
    while (state["state"] == "Flight" && Progress() < untilProgress && record.seconds < kEndlessRun) {
        // Taken before the touches, because each of them runs a frame too and that time belongs to
        // the run.
        const float start = Seconds();
        FireRocketsWhenSettled();
        if (habits.steers) Steer(WantedSteering());
        StepSeconds(whims.Range(kShortestGlance, kLongestGlance));
        record.Follow(*this, Seconds() - start);
    }
    // Lifts the thumb however the loop ended, so that thumbDown is false when the next run starts.
    Steer(std::nullopt);
    return record;
}

std::optional<float> CasualPlayer::WantedSteering() const {
    const Vec3 velocity = CarVector("velocity");
    if (!state["car"]["grounded"] || velocity.z < 1) return std::nullopt;
    const Vec3 road = RoadPoint("road");
    const Vec3 right = HorizontalRight(RoadPoint("ahead") - road);
    // The drift is where the car will be in 1.2 s, measured sideways from the line through the
    // road's centre. At 1 m to the right and moving right at 1 m/s it is 2.2 m, which puts the
    // thumb down with a deflection of -2.2 / 11 = -0.2.
    const float drift = dot(CarVector("position") + velocity * kAnticipation - road, right);
    // Two thresholds keep the thumb from flickering: it goes down at 1.8 m but stays down until
    // the drift is below 0.6 m.
    if (std::abs(drift) < (thumbDown ? kSettledDrift : kAlarmingDrift)) return std::nullopt;
    return Clamp(-drift / kFullLockDrift, -1, 1);
}

void CasualPlayer::Steer(std::optional<float> deflection) {
    const auto width = static_cast<float>(options.screenSize.x);
    const bool wasDown = std::exchange(thumbDown, deflection.has_value());
    // A new touch lands on the rest point before it moves, so the deflection is a drag from there.
    // Both coordinates scale with the width: at 360 pixels the rest point is (90, 198) and full
    // deflection moves it by 39.6 pixels.
    if (thumbDown && !wasDown) Observe(game->Down(kThumbRest * width));
    if (thumbDown) Observe(game->Move((kThumbRest + Vec2(*deflection * kJoystickReach, 0)) * width));
    if (wasDown && !thumbDown) Observe(game->Up());
}

void CasualPlayer::FireRocketsWhenSettled() {
    const bool settled = !thumbDown && state["car"]["grounded"] && CarVector("position").z > 20 &&
                         CarVector("velocity").z < kRocketSpeed;
    if (settled && CanPress("FlightScreen/Rocket")) TapAt(PointOf("FlightScreen/Rocket"));
}

void CasualPlayer::Continue() {
    // This condition also acts: each time it is asked, it taps the first control in
    // kOnwardControls that can be pressed, if any, and lets 0.4 s pass before it looks for the
    // shop.
    const auto pressOn = [&] {
        const auto control = std::ranges::find_if(kOnwardControls, [&](const char* name) { return CanPress(name); });
        if (control != kOnwardControls.end()) TapAt(PointOf(*control));
        StepSeconds(0.4f);
        return IsInShop();
    };
    WaitUntil("the next shop", pressOn);
}

std::vector<RunRecord> CasualPlayer::PlayLevel(int maxRuns) {
    std::vector<RunRecord> runs;
    while (runs.empty() || runs.back().ending != Ending::Finished) {
        // Checked before a run starts, so the run numbered maxRuns may still finish the level.
        if (std::ssize(runs) == maxRuns)
            throw std::runtime_error(fmt::format("{} runs did not finish {}", maxRuns, state["scene"].dump()));
        Shop();
        runs.push_back(PlayRun());
        Continue();
    }
    return runs;
}

}  // namespace vantrel
