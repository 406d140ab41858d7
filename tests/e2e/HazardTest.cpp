// What becomes of a car that leaves the road in the second universe.
#include "dorvan/paths/PathContainer.h"
#include "dorvan/paths/VertexPath.h"
#include "e2e/GameTest.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "rendering/scenery/AsteroidBelt.h"
#include "track/Track.h"

namespace vantrel {
namespace {

class HazardTest : public GameTest {
protected:
    /// Drives a launched car to `swerveAt`, world z, and there holds the steering hard right until the run fails.
    void SwerveOffAt(float swerveAt) {
        ASSERT_EQ(Drive(swerveAt / state["run"]["length"].get<float>()).ending, Ending::Unfinished);
        const Vec2 rest(270, 300);
        Observe(game->Down(rest));
        Observe(game->Move(rest + Vec2(60, 0)));
        WaitForState("Failed");
        Observe(game->Up());
    }
};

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
        ASSERT_NO_FATAL_FAILURE(SwerveOffAt(swerveAt));
        EXPECT_EQ(state["car"]["inWater"], isWet);
        EXPECT_LT(CarVector("position").y, RoadPoint("road").y - 1);
        EXPECT_GT(state["run"]["distance"], swerveAt);
        Step();
        EXPECT_EQ(timesPlayed["splash"], isWet ? 1 : 0);
    }
}

TEST_F(HazardTest, ACarFlungOffTheStarwaysOpenStretchesLeavesTheFlagBesideTheRoadWithTheCameraAboveIt) {
    // The fastest cars of the level, steered off the outside of the open bend where casual players lose them, and off
    // the second open stretch, where they end beside the road ahead.
    const LevelEntry starway{"Starway", 1, 2};
    Boot(starway.Save(24));
    for (const float swerveAt : {262.0f, 470.0f}) {
        SCOPED_TRACE(swerveAt);
        SkipTo(starway.Save(24));
        Launch();
        ASSERT_NO_FATAL_FAILURE(SwerveOffAt(swerveAt));
        StepSeconds(2);  // the camera has come to rest behind the flag

        const GameManager& manager = *GameManager::Instance();
        const Vec3 flag = manager.flagPole->transform().Position();
        const Vec3 road = manager.level->track->pathContainer->path()->GetClosestPointOnPath(flag);
        EXPECT_GT(flag.y, road.y - 2);
        // From below the road's level, the camera would look up at its underside across the frame.
        EXPECT_GT(Camera::Main()->transform().Position().y, road.y);
        // Rocks about the flag would bury the sight of a car that left the road for open space.
        float nearestRock = kInfinity;
        for (const Handle<AsteroidBelt>& belt : SceneManager::FindAll<AsteroidBelt>()) {
            for (const Handle<MeshRenderer>& rock : belt->object().GetComponentsInChildren<MeshRenderer>())
                nearestRock = std::min(nearestRock, Distance(rock->transform().Position(), flag));
        }
        EXPECT_GT(nearestRock, 25);
    }
}

}  // namespace
}  // namespace vantrel
