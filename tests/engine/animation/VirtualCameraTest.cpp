/*
 * Checks how a CameraBlender moves a real camera between virtual ones. The first view is taken
 * over at once; later changes of the winning view blend over 0.4 s.
 */
#include "engine/animation/VirtualCamera.h"
#include "engine/gfx/Camera.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using VirtualCameraTest = EngineTest;

TEST_F(VirtualCameraTest, TheCameraCutsToTheFirstViewAndBlendsToTheNext) {
    const Handle<Camera> camera = Spawn<Camera>("Camera");
    const Handle<CameraBlender> blender = camera->object().AddComponent<CameraBlender>();
    blender->defaultBlend = {Ease::Linear, 0.4f};
    const Handle<VirtualCamera> wide = Spawn<VirtualCamera>("Wide");
    wide->lens.fieldOfView = 80;
    Step();
    EXPECT_EQ(camera->fieldOfView, 80);

    // With equal priorities the newer view wins. After 0.2 of 0.4 s the camera is halfway: 60
    // degrees, x = 4 and a yaw of 45.
    const Handle<VirtualCamera> close = Spawn<VirtualCamera>("Close");
    close->lens.fieldOfView = 40;
    close->transform().SetPositionAndRotation({8, 0, 0}, Euler(0, 90, 0));
    Step(2, 0.1);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3);
    EXPECT_THAT(camera->transform().Position(), IsNear(Vec3(4, 0, 0), 1e-3f));
    EXPECT_NEAR(camera->transform().EulerAngles().y, 45, 1e-2);

    wide->priority = 1;
    // At 0.1 of 0.4 s the curve gives 0.5, so the view is halfway from the interrupted 60 to 80,
    // which is 70.
    blender->defaultBlend.customCurve = Curve::Linear({{0, 0}, {0.25f, 0.5f}, {1, 1}});
    Step(1, 0.1);
    EXPECT_NEAR(camera->fieldOfView, 70, 1e-3) << "a blend that is cut short goes on from where it was";
    Step(4, 0.1);
    EXPECT_EQ(camera->fieldOfView, 80);
    EXPECT_FALSE(blender->IsBlending());
}

}  // namespace
}  // namespace vantrel
