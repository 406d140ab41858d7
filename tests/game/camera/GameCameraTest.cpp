/*
 * Checks three separate parts of the camera: moving a point out of the terrain, the smoothing
 * during turns, and the distance of the lens for a window's shape. The first and last call their
 * calculation directly and compare numbers; the turn test raises the trigger event and steps time.
 * No car or running game is needed.
 */
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "game/camera/GameCamera.h"
#include "game/camera/LensFit.h"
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
    // 2.501 is the slab's top at 2 plus the clearance. A point at 5 is clear already, 2.2 is too
    // close to the top, -8 is lifted through the slab, and -17.8 is too far below to be moved.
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
        // The second entry comes 0.7 s after the first, while the smoothing is still 1. Were that
        // 1 remembered as the authored value, 0.3 would never return; were the first turn's end
        // not called off, 1 would be lost before the second check.
        TurnCameraCarTriggerListener::onCarEnteredTrigger.Raise(*zone);
        StepSeconds(0.7);
        EXPECT_EQ(camera->smoothTime, 1);
    }
    // Now 1.1 s after the second entry, so the turn's hold lasts between 0.7 s and 1.1 s.
    StepSeconds(0.4);
    EXPECT_EQ(camera->smoothTime, 0.3f);
}

TEST_F(GameCameraTest, TheLensComesCloserToTheSubjectOnlyInWindowsWiderThanPortrait) {
    const auto mount = Spawn<LensFit>("Mount");
    mount->camera = Spawn<Camera>("Lens");
    mount->camera->transform().SetParent(&mount->transform(), false);
    // From the subject to the lens, for a rig 6 m from it.
    const auto reach = [&](float aspect) { return 6 + mount->SetbackFor(aspect, 6); };
    for (const float portrait : {9.0f / 21, 9.0f / 16, 0.75f}) EXPECT_FLOAT_EQ(reach(portrait), 10) << portrait;
    for (const float landscape : {16.0f / 9, 21.0f / 9}) EXPECT_FLOAT_EQ(reach(landscape), 7.4f) << landscape;
    EXPECT_GT(reach(1), 7.4f);
    EXPECT_LT(reach(1), 10);

    // Without a rig the lens stays where it was put.
    mount->camera->aspect = 16.0f / 9;
    mount->transform().SetLocalPosition(kBack);
    Step();
    EXPECT_EQ(mount->transform().LocalPosition(), kBack);
}

}  // namespace
}  // namespace vantrel
