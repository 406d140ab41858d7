/// The members of PlayerData by name, in the order of the save file.
#pragma once

#include <boost/describe/class.hpp>

#include "game/app/PlayerData.h"

namespace vantrel {

BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (soundsOn, hapticOn, levelIndex, universeIndex, coinCount, carUpgradeCount,
                       currentLevelCarUpgradeCount, slingshotUpgradeCount, currentLevelSlingshotUpgradeCount,
                       incomeUpgradeCount, currentLevelIncomeUpgradeCount, levelAttemptCount, bestLevelDistance,
                       bestLevelFlagPoleX, rocketUpgradeCount, currentLevelRocketUpgradeCount, hasShownRateBox))

}  // namespace vantrel
