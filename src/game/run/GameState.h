#pragma once

#include <array>
#include <string_view>

namespace vantrel {

/// The phases of a level scene.
enum class GameState {
    None,          ///< starting up, or a scene load is under way
    Intro,         ///< the camera's flight before the shop
    Upgrade,       ///< the shop between runs
    MajorUpgrade,  ///< a reveal is playing
    Slingshot,     ///< waiting for a touch on the car
    Aiming,        ///< the car is being pulled back
    Flight,        ///< the car has been launched
    Completed,     ///< the finish was passed
    Failed,        ///< the run ended short of the finish
};

constexpr std::string_view ToString(GameState state) {
    constexpr std::array kNames = {"None",   "Intro",  "Upgrade",   "MajorUpgrade", "Slingshot",
                                   "Aiming", "Flight", "Completed", "Failed"};
    return kNames.at(static_cast<size_t>(state));
}

}  // namespace vantrel
