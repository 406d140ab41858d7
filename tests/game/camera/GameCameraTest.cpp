#include "engine/physics/Collider.h"
#include "game/camera/GameCamera.h"
#include "game/camera/TurnCameraCarTriggerListener.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using GameCameraTest = EngineTest;

TEST_F(GameCameraTest, PointsArePushedToTheNearestClearHeight) {
    const auto camera = Spawn<GameCamera>("Camera");
    camera->terrainLayer = kAllLayers;
    // A slab from y = 0 to y = 2.
    Spawn<BoxCollider>("Slab", [](BoxCollider& box) {
        box.SetCenter(kUp);
        box.SetSize({10, 2, 10});
    });
    const auto pushed = [&](float y) { return camera->PushOutOfColliders({0, y, 0}).y; };

    camera->enableCeilingCheck = false;
    for (const auto& [from, to] : {std::pair{5.0f, 5.0f}, {2.2f, 2.501f}, {-8, 2.501f}, {-17.8f, -17.8f}}) {
        EXPECT_NEAR(pushed(from), to, 1e-4f) << from;
    }
    // No height is both above the slab's top and below its underside.
    camera->enableCeilingCheck = true;
    EXPECT_EQ(pushed(2.2f), 2.2f);
}

TEST_F(GameCameraTest, TheAuthoredSmoothingReturnsAfterTwoTurnZonesInQuickSuccession) {
    const auto camera = Spawn<GameCamera>("Camera");
    const auto zone = Spawn<TurnCameraCarTriggerListener>("Zone");
    zone->turnDirectionTransform = &zone->transform();
    for (int turn = 0; turn < 2; ++turn) {
        TurnCameraCarTriggerListener::onCarEnteredTrigger.Raise(*zone);
        StepSeconds(0.7);
        EXPECT_EQ(camera->smoothTime, 1);
    }
    StepSeconds(0.4);
    EXPECT_EQ(camera->smoothTime, 0.3f);
}

}  // namespace
}  // namespace vantrel
