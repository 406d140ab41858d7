/*
 * Checks rotations, smoothing, easing and curves against hand-worked values, within tolerances
 * that allow for float rounding. The tests share no state. Rotations are compared by the angle
 * between them or by where they send a known vector, because different numbers can describe the
 * same turn.
 */
#include "engine/math/Curve.h"
#include "engine/math/Easing.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/math/Smoothing.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

TEST(MathTest, TurnsAreLeftHandedAndAppliedAboutZThenXThenY) {
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown, 1e-5f));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp, 1e-5f));
    // Z first takes right to up, X then takes up to forward, and Y takes forward back to right;
    // any other order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(EulerAngles(Euler(-30, 200, -10)), IsNear(Vec3(330, 200, 350), 1e-3f));
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0), 1e-2f));
}

TEST(MathTest, RotationsSurviveTheRoundTripsThroughAnglesAndAxes) {
    RandomStream random;
    for (int i = 0; i < 200; ++i) {
        const Quat rotation = random.Rotation();
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.01f);
        EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.01f);
    }
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    EXPECT_THAT(FromToRotation(kRight, kLeft) * kRight, IsNear(kLeft, 1e-5f));
}

TEST(MathTest, SmoothingDoesNotDependOnTheFrameRate) {
    const auto follow = [](int frames) {
        float value = 0;
        float velocity = 0;
        // The half second is split into the given number of frames, so 3 long steps and 120 short
        // ones must arrive at nearly the same value.
        for (int i = 0; i < frames; ++i) value = SmoothDamp(value, 10.0f, velocity, 0.5f, 0.5f / frames);
        return value;
    };
    EXPECT_NEAR(follow(3), follow(120), 1e-3);
    EXPECT_NEAR(follow(30), 5.94, 0.01);
}

TEST(MathTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutElastic); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [&](int step) { return Evaluate(static_cast<Ease>(ease), step / 1000.0f); };
            ASSERT_NEAR(at(i), at(i + 1), 0.05) << "ease " << ease << " at " << i;
        }
    }
}

TEST(MathTest, CurvesPassThroughTheirKeysAndHoldBeyondThem) {
    const Curve curve = Curve::Linear({{0, 1}, {2, 5}, {3, 0}});
    // At 0.5, a quarter of the way from 1 to 5, the value is 2; at 2.2, a fifth of the way from 5
    // to 0, it is 4.
    for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.5f, 2}, {2, 5}, {2.2f, 4}, {9, 0}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << time;
    }
}

}  // namespace
}  // namespace vantrel
