// Starway's road as the camera passes over it.
#include "e2e/GameTest.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"

namespace vantrel {
namespace {

class StarwayTest : public GameTest {
protected:
    /// Of the bottom quarter of the frame, left of the speedometer: the mean of each pixel's brightest channel, 0..1.
    static float BrightnessOfFrameBottom() {
        const Bitmap frame = Graphics::CaptureScreen();
        float sum = 0;
        int count = 0;
        for (int y = 0; y < frame.Height() / 4; ++y) {
            for (int x = 0; x < frame.Width() * 13 / 20; ++x, ++count) {
                const Vec3 rgb = frame.GetPixel(x, y).Rgb();
                sum += std::max({rgb.x, rgb.y, rgb.z});
            }
        }
        return sum / static_cast<float>(count);
    }

    static float CameraZ() { return Camera::Main()->transform().Position().z; }
};

TEST_F(StarwayTest, ARampPassingUnderTheCameraGlowsAsTheRoadDoesAndIsNoDarkSlab) {
    constexpr float kRampFoot = 128, kRampLip = 140;  ///< of the first ramp, world z
    Boot(LevelEntry{"Starway", 1, 2}.Save(24));
    Launch();
    WaitUntil(
        "the road before the ramp", [] { return CameraZ() > kRampFoot - 30; }, 10);
    float road = 0;
    int roadFrames = 0;
    for (; CameraZ() < kRampFoot - 10; ++roadFrames, Step()) road += BrightnessOfFrameBottom();
    ASSERT_GT(roadFrames, 0);
    road /= static_cast<float>(roadFrames);

    WaitUntil(
        "the ramp", [] { return CameraZ() > kRampFoot; }, 2);
    float darkest = 1;
    for (; CameraZ() < kRampLip; Step()) darkest = std::min(darkest, BrightnessOfFrameBottom());
    // A deck painted in the road's dark base colour, without its light, halves the brightness below the car.
    EXPECT_GT(darkest, 0.75f * road);
}

}  // namespace
}  // namespace vantrel
