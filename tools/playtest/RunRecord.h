/// What a spectator would note of a run.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace vantrel {

class TouchPlayer;

enum class Ending {
    Finished,
    Stopped,     ///< rolled to a halt on the road
    Crashed,     ///< was brought up short, or turned round, on the road
    Overturned,  ///< came to rest on its side or roof
    OffRoad,     ///< came to rest beside the road
    Water,
    Snow,
    Fell,         ///< off the road's edge or into a gap
    Underground,  ///< passed through the ground, which must never happen
    Unfinished,   ///< was still going when the watching ended
};

std::string_view ToString(Ending ending);

struct RunRecord {
    Ending ending = Ending::Unfinished;
    int carUpgrades = 0;
    int slingshotUpgrades = 0;
    float progress = 0;     ///< share of the level
    float seconds = 0;      ///< from the launch
    float topSpeed = 0;     ///< m/s
    float longestJump = 0;  ///< s
    float widest = 0;       ///< from the road's centre, m
    float secondsOverturned = 0;
    Vec3 position;  ///< the car's last, world space

    /// Takes in what the player sees now, `elapsed` seconds after the last look.
    void Follow(const TouchPlayer& player, float elapsed);
    /// One line for a table.
    std::string Describe() const;

private:
    Ending Judge(const TouchPlayer& player) const;

    float secondsInAir = 0;
    float secondsSinceFast = 0;
};

}  // namespace vantrel
