/*
 * Checks rules that turn progress numbers into levels, coin multipliers and names. The catalogue
 * and names are computed from small lists built in the tests, with indices beyond their ends.
 */
#include "game/app/ApplicationManager.h"
#include "game/car/CarUpgradeData.h"
#include "game/run/GameManager.h"
#include "game/run/LevelSequenceData.h"
#include "game/run/UpgradeNames.h"
#include "game/slingshot/Slingshot.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using ProgressRulesTest = EngineTest;

TEST_F(ProgressRulesTest, TheCatalogueWrapsUniversesAndClampsLevels) {
    LevelSequenceData catalogue;
    catalogue.universeDatas = {{{{{"A"}}, {{"B"}}}}, {{{{"C"}}, {{"D"}}, {{"E"}}}}};
    // 5 wraps to universe 5 % 2 = 1. In the next line universe 2 wraps to 0, and level 9 is
    // clamped to its last level.
    EXPECT_EQ(catalogue.GetLevelData(5, 1).sceneField.sceneName, "D");
    EXPECT_EQ(catalogue.GetLevelData(2, 9).sceneField.sceneName, "B");
    EXPECT_EQ(catalogue.GetCurrentLevelData().sceneField.sceneName, "A");
    SceneManager::Load("E", [] {});
    // The loaded scene now decides the current level, although the player's progress has not
    // changed.
    EXPECT_EQ(catalogue.GetCurrentLevelData().sceneField.sceneName, "E");
}

TEST_F(ProgressRulesTest, TheMultiplierDoublesWithEveryTierAndLevel) {
    Resources::Register(ApplicationData::kResourceName, [] { return Create<ApplicationData>(); });
    ApplicationManager::playerData().levelIndex = 2;
    EXPECT_EQ(GameManager::GetCoinMultiplier(0), 4);
    // Level index 2 gives 2 * 2 = 4 at count 0. The argument is not a plain exponent: seven more
    // doublings would give 512 instead of 9.6.
    EXPECT_FLOAT_EQ(GameManager::GetCoinMultiplier(7), 9.6f);
}

TEST_F(ProgressRulesTest, TiersPastTheAuthoredOnesGetNumbersAndGrandWords) {
    const std::vector<CarUpgradeData> cars = {{"a"}, {"b"}, {"c"}, {"d"}};
    // The last authored car, at tier 3, already carries the number 1.
    for (const auto& [tier, name] : {std::pair{2, "c"}, {3, "d 1"}, {4, "d 2"}})
        EXPECT_EQ(CarTierName(cars, tier), name);

    const std::vector<SlingshotUpgradeData> slingshots = {{"a"}, {"b"}, {"c"}, {"d"}};
    // Past tier 3 three words rotate, and a number counts the rounds from the second on. Tier 11
    // is 7 steps past tier 4: 7 % 3 = 1 picks MEGA, and 7 / 3 = 2 full rounds make it the third.
    // In the first round the space stays at the end.
    for (const auto& [tier, name] : {std::pair{3, "d slingshot"},
                                     {4, "ULTRA SLINGSHOT "},
                                     {6, "GIGA SLINGSHOT "},
                                     {7, "ULTRA SLINGSHOT 2"},
                                     {11, "MEGA SLINGSHOT 3"}}) {
        EXPECT_EQ(SlingshotTierName(slingshots, tier), name);
    }
}

}  // namespace
}  // namespace vantrel
