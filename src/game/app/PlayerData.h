/// The player's progress and settings.
#pragma once

#include <cstdint>

namespace vantrel {

/// The fields, in this order, are the keys of the save file (listed in PlayerDataDescription.h).
/// Those named "currentLevel…", the attempts and the best distance start again on every level.
struct PlayerData {
    bool soundsOn = true;
    bool hapticOn = true;
    int32_t levelIndex = 0;  ///< within the universe
    int32_t universeIndex = 0;
    int64_t coinCount = 0;
    int32_t carUpgradeCount = 0;  ///< in this universe
    int32_t currentLevelCarUpgradeCount = 0;
    int32_t slingshotUpgradeCount = 0;  ///< in this universe
    int32_t currentLevelSlingshotUpgradeCount = 0;
    int32_t incomeUpgradeCount = 0;  ///< in this universe
    int32_t currentLevelIncomeUpgradeCount = 0;
    int32_t levelAttemptCount = 0;
    float bestLevelDistance = 0;     ///< m from the level's start
    float bestLevelFlagPoleX = 0;    ///< world x of the farthest point of the best run
    int32_t rocketUpgradeCount = 0;  ///< never reset
    int32_t currentLevelRocketUpgradeCount = 0;
    bool hasShownRateBox = false;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace vantrel
