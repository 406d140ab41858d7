/// The commands of `vantrel-campaign`, which docs/balance.md describes. They print to standard output.
#pragma once

#include <filesystem>
#include <span>

#include "playtest/CasualPlayer.h"

namespace vantrel {

/// Plays from the first of the levels, with nothing bought, through the last. Throws if one is out of balance.
void PlayCampaign(CasualPlayer& player, std::span<const LevelEntry> levels, bool listRuns);

struct SweepOptions {
    std::vector<int> tiers{0, 1, 2, 3, 4, 5};  ///< of the car and the slingshot alike
    int runs = 3;                              ///< of each kind
};

/// Plays each level at each tier, with and without steering and rockets.
void SweepTiers(CasualPlayer& player, std::span<const LevelEntry> levels, const SweepOptions& options, bool listRuns);

/// Writes a picture for each level, under its name: the shop, the pull, three points of a flight and the finish.
void WriteLevelSheets(CasualPlayer& player, std::span<const LevelEntry> levels, const std::filesystem::path& folder);

/// Writes Cars.png: a row for each level's car, through its tiers and rocket sets.
void WriteCarSheet(CasualPlayer& player, std::span<const LevelEntry> levels, const std::filesystem::path& folder);

}  // namespace vantrel
