/*
 * Launches the car without steering at five upgrade levels, from 0 to 20 in steps of 5, and checks
 * how far it gets and how far it strays sideways.
 */
#include "e2e/GameTest.h"

namespace vantrel {
namespace {

using MeadowTest = GameTest;

TEST_F(MeadowTest, UnsteeredRunsStayOnTheRoadEndInTimeAndGetFartherWithEveryTier) {
    float farthest = 0;
    for (int tier = 0; tier < 5; ++tier) {
        SCOPED_TRACE(tier);
        const int upgrades = 5 * tier;
        Boot({{"slingshotUpgradeCount", upgrades},
              {"currentLevelSlingshotUpgradeCount", upgrades},
              {"carUpgradeCount", upgrades},
              {"currentLevelCarUpgradeCount", upgrades}});
        Launch();
        float widest = 0;
        const auto hasEnded = [&] {
            const float x = state["car"]["position"][0];
            widest = std::max(widest, std::abs(x - state["run"]["ahead"][0].get<float>()));
            return state["state"] != "Flight";
        };
        WaitUntil("the end of the run", hasEnded, 35);
        EXPECT_LT(widest, 5.5f);

        const float share = state["run"]["distance"].get<float>() / state["run"]["length"].get<float>();
        // Each tier must beat the last by a tenth of the road until the cap: after 0.3 it needs
        // more than 0.4, after 0.95 just more than 0.999.
        EXPECT_GT(share, std::min(farthest + 0.1f, 0.999f));
        if (tier == 0) {
            EXPECT_LT(share, 0.35f);
        }
        farthest = share;
        Quit();
    }
    EXPECT_GE(farthest, 0.999f);
}

}  // namespace
}  // namespace vantrel
