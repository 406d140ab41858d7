/// The figures of the game's budget. Each measurement runs in a process of its own, which starts as cold as the game
/// does and holds no memory of the others.
#pragma once

#include "playtest/CasualPlayer.h"

namespace vantrel::Measurements {

std::vector<LevelEntry> ListLevels();

/// Launches the game on a level and flies it to the finish: "launch" (s); the flight's "median", "p99", "logic" and the
/// render "passes" that updates draw, and the "worst" frame (ms); "triangles" in a frame of the flight (thousands).
Json Flight(const LevelEntry& level);

/// Plays from an empty save to the end. Under each level's name: "build" and "reload" (s), and the "worst" frame of
/// its first shop and run (ms). Also the "peak" of resident memory (MB).
Json Campaign(std::span<const LevelEntry> levels);

}  // namespace vantrel::Measurements
