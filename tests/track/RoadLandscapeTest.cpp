/*
 * Loads the landscape and checks that the road lies above its bed, that a reload moves neither the
 * dispatch nor the cooking counter, and that changing level leaves the same number of live objects
 * of each type.
 */
#include "engine/gfx/Graphics.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "track/RoadLandscape.h"

namespace vantrel {
namespace {

class RoadLandscapeTest : public EngineTest {
protected:
    /// The road lies on top, and just below it the ground's collider and its surface query agree.
    void ExpectTheGroundToCarryTheRoad() const {
        // Stays at least 5 m from both ends of the 200 m track: 28 distances, the last 194, at
        // three offsets each.
        for (float distance = 5; distance < 195; distance += 7) {
            for (const float across : {-4.5f, 0.0f, 4.5f}) {
                const Vec3 point = scene.track->TrackToWorldPoint({across, 0, distance});
                const float bed = point.y - RoadLandscape::kBedDepth;
                const std::vector<RaycastHit> hits = Physics::RaycastAll({point + kUp * 50.0f, kDown});
                // A failure here leaves only this helper, before `hits[0]` and `hits[1]` are read;
                // a third surface under the ray fails as well.
                ASSERT_EQ(hits.size(), 2U);
                EXPECT_EQ(hits[0].collider, scene.road);
                EXPECT_NEAR(hits[0].point.y, point.y, 0.02f);
                EXPECT_NEAR(hits[1].point.y, bed, 0.05f);
                EXPECT_NEAR(scene.terrain.surfaceQuery->GetUnmodifiedHeightAtPosition(point), bed, 0.05f);
                EXPECT_EQ(scene.terrain.surfaceQuery->GetDetailAtPosition(point).a, 1);
            }
        }
    }

    RoadLandscape scene;
};

TEST_F(RoadLandscapeTest, TheGroundCarriesTheRoadAndAReloadBuildsNothing) {
    scene.Load("Valley", 200);
    ExpectTheGroundToCarryTheRoad();
    Step();
    const int dispatches = Graphics::Stats().dispatches;
    const int cooked = Physics::CookCount();

    scene.Load("Valley", 200);
    ExpectTheGroundToCarryTheRoad();
    EXPECT_EQ(Graphics::Stats().dispatches, dispatches);
    EXPECT_EQ(Physics::CookCount(), cooked);
}

TEST_F(RoadLandscapeTest, AnotherLevelFreesEveryCachedObject) {
    const auto liveAfterLoading = [&](std::string sceneName) {
        scene.Load(std::move(sceneName), 200);
        Step();
        return ObjectTable::CountByType();
    };
    const auto live = liveAfterLoading("Valley");
    // The same landscape under another name must end with equal counts, so anything kept from the
    // first level would show.
    EXPECT_EQ(liveAfterLoading("Gorge"), live);
}

}  // namespace
}  // namespace vantrel
