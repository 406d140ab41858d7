/*
 * Sums up a run while it is driven and decides how it ended. Follow is called after each glance
 * with the time that passed, updates the totals and extremes, and then has Judge classify the run
 * from the latest state. As this is repeated, the ending stays Unfinished until the game leaves
 * its flight state.
 */
#include "playtest/RunRecord.h"

#include "content/GameLayers.h"
#include "engine/physics/Physics.h"
#include "playtest/TouchPlayer.h"

namespace vantrel {
namespace {

constexpr float kRoadside = 8;     ///< from the centre of the widest road, m
constexpr float kFallenDepth = 3;  ///< below the road, m
constexpr float kUprightCosine = 0.5f;
/// No car slows from this speed to the end of its run in that time without hitting something.
constexpr float kFastSpeed = 10;     ///< m/s
constexpr float kSuddenStop = 2.5f;  ///< s

float DistanceFromCentre(const TouchPlayer& player) {
    // Measured on the level, so a jump does not count as distance.
    return Length((player.CarVector("position") - player.RoadPoint("road")) * Vec3(1, 0, 1));
}

bool IsOverturned(const TouchPlayer& player) {
    // The height of the up vector is the cosine of the tilt, so 0.5 means leaning more than 60
    // degrees.
    return player.CarVector("up").y < kUprightCosine;
}

/// There is ground overhead and none below. Under a road through the void, that is no fault beside or beyond its edge.
bool IsUnderground(const Vec3& point) {
    constexpr float kReach = 200;
    const auto hasGroundBelow = [](const Vec3& from) {
        return Physics::Raycast({from, kDown}, kReach, MaskOf(kGroundLayer)).has_value();
    };
    // The second ray starts 100 m higher. For a car at height -5 under ground at 0, the ray from
    // -5 finds nothing and the one from 95 hits, which means the ground lies above the car.
    return !hasGroundBelow(point) && hasGroundBelow(point + kUp * kReach / 2.0f);
}

}  // namespace

std::string_view ToString(Ending ending) {
    // The names must stand in the order of the enumerators; a value beyond them throws.
    constexpr std::array kNames = {"finished", "stopped", "crashed", "overturned",  "off-road",
                                   "water",    "snow",    "fell",    "UNDERGROUND", "UNFINISHED"};
    return kNames.at(static_cast<size_t>(ending));
}

void RunRecord::Follow(const TouchPlayer& player, float elapsed) {
    const Vec3 velocity = player.CarVector("velocity");
    carUpgrades = static_cast<int>(player.Player("currentLevelCarUpgradeCount"));
    slingshotUpgrades = static_cast<int>(player.Player("currentLevelSlingshotUpgradeCount"));
    progress = player.Progress();
    seconds += elapsed;
    position = player.CarVector("position");
    topSpeed = std::max(topSpeed, Length(velocity));
    widest = std::max(widest, DistanceFromCentre(player));
    if (IsOverturned(player)) secondsOverturned += elapsed;
    // Time in the air restarts at zero on landing and is counted in whole glances, so two airborne
    // ones of 0.2 s make a jump of 0.4 s.
    secondsInAir = player.state["car"]["grounded"] ? 0 : secondsInAir + elapsed;
    longestJump = std::max(longestJump, secondsInAir);
    secondsSinceFast = velocity.z > kFastSpeed ? 0 : secondsSinceFast + elapsed;
    // Has to come last, since Judge reads the position and secondsSinceFast set above.
    ending = Judge(player);
}

// The first match wins, so the order matters: a car deep under the road would also pass the test
// for having fallen, and Underground has to be asked first.
Ending RunRecord::Judge(const TouchPlayer& player) const {
    const Json& state = player.state;
    if (state["state"] == "Flight") return Ending::Unfinished;
    if (state["state"] == "Completed") return Ending::Finished;
    if (state["car"]["inWater"]) return Ending::Water;
    if (state["car"]["inSnow"]) return Ending::Snow;
    if (IsUnderground(position)) return Ending::Underground;
    if (position.y < player.RoadPoint("road").y - kFallenDepth) return Ending::Fell;
    if (DistanceFromCentre(player) > kRoadside) return Ending::OffRoad;
    if (IsOverturned(player)) return Ending::Overturned;
    // Tells an abrupt end from a slow one: 1.2 s after last going faster than 10 m/s forward it is
    // a crash, after 4 s the car merely stopped.
    return secondsSinceFast < kSuddenStop ? Ending::Crashed : Ending::Stopped;
}

std::string RunRecord::Describe() const {
    // The minimum widths keep the columns of successive runs aligned.
    return fmt::format(
        "car {:2} sling {:2} {:4.0f} % {:5.1f} s  top {:3.0f} m/s  jump {:3.1f} s  wide {:4.1f} m  over {:3.1f} s  {} "
        "at z {:.0f}",
        carUpgrades, slingshotUpgrades, 100 * progress, seconds, topSpeed, longestJump, widest, secondsOverturned,
        ToString(ending), position.z);
}

}  // namespace vantrel
