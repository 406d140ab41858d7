// What becomes of a car that leaves the road in the second universe.
#include "e2e/GameTest.h"

namespace vantrel {
namespace {

class HazardTest : public GameTest {};

TEST_F(HazardTest, SteeringOffAnOpenStretchEndsTheRunInTheSeaTheRiverOrTheVoid) {
    struct Case {
        LevelEntry level;
        float swerveAt;  ///< world z

        bool isWet;
    };
    const Case cases[] = {
        {{"Coast", 1, 0}, 322, true},
        {{"Autumn", 1, 1}, 354, true},
        {{"Starway", 1, 2}, 258, false},
    };
    constexpr int kUpgrades = 14;
    Boot();
    for (const auto& [level, swerveAt, isWet] : cases) {
        SCOPED_TRACE(level.name);
        SkipTo(level.Save(kUpgrades));
        timesPlayed.clear();
        Launch();
        ASSERT_EQ(Drive(swerveAt / state["run"]["length"].get<float>()).ending, Ending::Unfinished);

        const Vec2 rest(270, 300);
        Observe(game->Down(rest));
        Observe(game->Move(rest + Vec2(60, 0)));
        WaitForState("Failed");
        Observe(game->Up());
        EXPECT_EQ(state["car"]["inWater"], isWet);
        EXPECT_LT(CarVector("position").y, RoadPoint("road").y - 1);
        EXPECT_GT(state["run"]["distance"], swerveAt);
        Step();
        EXPECT_EQ(timesPlayed["splash"], isWet ? 1 : 0);
    }
}

}  // namespace
}  // namespace vantrel
