// The ready-made tweens and the routines that move objects.
#include "common/MoverExtensions.h"
#include "common/TweenExtensions.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;
constexpr double kFrame = 0.05;

class MotionExtensionsTest : public EngineTest {
protected:
    static SceneObjects Objects(int count) {
        SceneObjects objects;
        for (int i = 0; i < count; ++i) objects.push_back(SceneObject::Create(std::to_string(i)));
        return objects;
    }

    // A new host is spawned for each routine. Copies of a Routine refer to one run, so a caller
    // may start a copy and go on asking its own.
    static Routine Start(Routine routine) { return Spawn<Component>("Host")->StartRoutine(std::move(routine)); }

    // Counts the frames until the routine ends, 0 if it already has. The cap of 100 turns a
    // routine that never ends into a failed comparison instead of a hang.
    int FramesToEnd(const Routine& routine) {
        int frames = 0;
        for (; routine.IsRunning() && frames < 100; ++frames) Step(1, kFrame);
        return frames;
    }
};

TEST_F(MotionExtensionsTest, EachMotionPassesThroughItsValues) {
    const auto scale = [](const Transform& t) { return t.LocalScale().x; };
    const auto x = [](const Transform& t) { return t.Position().x; };
    const auto y = [](const Transform& t) { return t.Position().y; };
    const auto yaw = [](const Transform& t) { return t.LocalEulerAngles().y; };
    const struct {
        const char* name;
        // A captureless lambda converts only to a function pointer with its own return type, so
        // each one in the table has to return exactly Tween; some say so with -> Tween.
        Tween (*start)(Transform&);
        float (*read)(const Transform&);
        std::vector<float> values;  ///< at once, and after each frame
        bool endless = false;
    } cases[] = {
        {"pop", [](Transform& t) { return DoElasticPunchInTween(t, 3, 0.05f); }, scale, {0, 3}},
        {"punch", [](Transform& t) -> Tween { return DoPunchSequence(t); }, scale, {2, 1.4375f, 1.25f, 1.0625f, 1}},
        {"wave",
         [](Transform& t) -> Tween { return DoWaveSequence(t, 0.1f, 0.2f); },
         scale,
         {1.9f, 2, 2.1f, 2, 1.9f, 2, 2.1f},
         true},
        {"shake", [](Transform& t) -> Tween { return DoHorizontalShakeSequence(t); }, x, {1, 11, -9, 11, -9, 1}},
        {"no shake", [](Transform& t) -> Tween { return DoHorizontalShakeSequence(t, 10, 0.05f, -1); }, x, {1, 1}},
        {"fall", [](Transform& t) { return DoBouncyFallTween(t, 2, 0.05f); }, y, {5, 2}},
        {"local fall", [](Transform& t) { return DoBouncyFallTween(t, 2, 0.05f, true); }, y, {5, 7}},
        {"jump",
         [](Transform& t) -> Tween { return DoJumpAndLookAtDirectionSequence(t, 1, kZero, 0.2f); },
         y,
         {5, 5.7071f, 6, 5.7071f, 5}},
        {"turn",
         [](Transform& t) -> Tween { return DoJumpAndLookAtDirectionSequence(t, 1, kRight, 0.1f); },
         yaw,
         {30, 75, 90}},
        {"no turn",
         [](Transform& t) -> Tween { return DoJumpAndLookAtDirectionSequence(t, 1, kZero, 0.1f); },
         yaw,
         {30, 30, 30}},
        {"spin",
         [](Transform& t) -> Tween { return DoSpinSequence(t, Utils::Dimension::Y, 0.15f); },
         yaw,
         {30, 150, 270, 30, 150},
         true},
    };
    // The child sits at its parent's origin, so motions start from x 1, y 5, scale 2 and yaw 30,
    // and the table holds absolute values. The punch passes 2 - 0.75 * 0.75 = 1.4375 on its way to
    // 1.25. The local fall ends at 5 + 2 = 7. The spin turns 360 * 0.05 / 0.15 = 120 degrees a
    // frame, so 270 is followed by 390, read as 30.
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({1, 5, 0});
    for (const auto& [name, start, read, values, endless] : cases) {
        SCOPED_TRACE(name);
        Transform& transform = SceneObject::Create(name, parent)->transform();
        transform.SetLocalScale(Vec3(2));
        transform.SetLocalEulerAngles({0, 30, 0});
        const Tween tween = start(transform);
        for (size_t frame = 0; frame < values.size(); ++frame) {
            if (frame > 0) Step(1, kFrame);
            EXPECT_NEAR(read(transform), values[frame], kClose) << frame;
        }
        // Finite motions must have ended by the last value in their row; the wave and the spin go
        // on.
        EXPECT_EQ(tween.IsActive(), endless);
    }
}

TEST_F(MotionExtensionsTest, AFallInStartsAtTheTopOfTheView) {
    Transform& transform = SceneObject::Create("Sign")->transform();
    // Without a camera there is no view to fall from, so this call has to come before the camera
    // is spawned.
    EXPECT_THROW(DoBouncyFallInTween(transform, 0), std::logic_error);
    Spawn<Camera>("Camera");
    DoBouncyFallInTween(transform, 0);
    EXPECT_EQ(transform.Position().y, Screen::Height());
}

TEST_F(MotionExtensionsTest, AnObjectGlidesIntoItsNewParent) {
    Transform& transform = SceneObject::Create("Coin")->transform();
    Transform& parent = SceneObject::Create("Purse")->transform();
    parent.SetPositionAndRotation({4, 0, 0}, Euler(0, 90, 0));
    DoMoveToNewParentTween(transform, &parent, 0.5f, Ease::InOutSine, 3);
    Step(5, kFrame);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2, 0, 0), kClose));
    Step(5, kFrame);
    EXPECT_EQ(transform.LocalPosition(), kZero);
    EXPECT_EQ(transform.LocalRotation(), kIdentity);
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
}

TEST_F(MotionExtensionsTest, ScalingSnapsAtTheFirstStepAndEndsWithItsTweens) {
    const SceneObjects objects = Objects(2);
    const Routine growing = ScaleCoroutine(objects);
    // Creating the routine changes nothing; the scales drop to zero only when it is started,
    // before any frame passes.
    EXPECT_EQ(objects[1]->transform().LocalScale(), kOne);
    Start(growing);
    EXPECT_EQ(objects[1]->transform().LocalScale(), kZero);
    EXPECT_EQ(FramesToEnd(growing), 10);
    EXPECT_EQ(objects[1]->transform().LocalScale(), kOne);

    DestroyImmediate(objects[0]);
    Start(ScaleCoroutine(objects, {.endScale = 2}));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("SceneObject")));
}

TEST_F(MotionExtensionsTest, ACircleIsEvenAndItsVarianceAddsUp) {
    const SceneObjects objects = Objects(4);
    const Vec3 directions[] = {kForward, kRight, kBack, kLeft};
    for (const float variance : {0.0f, 0.5f}) {
        // Holds a copy of the stream from before the routine runs, so the test can repeat the
        // routine's draws. It is taken again for each variance because a run may move the stream
        // on.
        RandomStream draws = Random::Stream();
        FramesToEnd(Start(DistributeAsCircleCoroutine(objects, kUp, kRight, kForward, 2, variance)));
        float radius = 2;
        for (size_t i = 0; i < objects.size(); ++i) {
            // Each radius builds on the one before: with draws of 0.3 and -0.1 the first two
            // objects stand at 2.3 and 2.2.
            radius += draws.Range(-variance, variance);
            EXPECT_THAT(objects[i]->transform().Position(), IsNear(kUp + directions[i] * radius, kClose));
        }
    }
}

TEST_F(MotionExtensionsTest, ObjectsLeaveInTurnAndThoseUnderWayOutliveAStop) {
    std::string log;
    const auto note = [&](const char* what) {
        // The pointer what is captured by value, as the returned callback outlives this parameter;
        // log belongs to the test and can be held by reference.
        return [&log, what](SceneObject& object) { log += what + object.Name(); };
    };
    const auto start = [&] {
        log.clear();
        return Start(
            MoveToPositionSequentiallyCoroutine(Objects(3), kOne, 0.5f, 0.1f, Ease::OutSine, note(">"), note("!")));
    };
    EXPECT_EQ(FramesToEnd(start()), 16);
    EXPECT_EQ(log, ">0>1>2!0!1!2");

    const Routine stopped = start();
    // After 0.15 seconds the second object has left and the third has not. Stopping the routine
    // prevents further departures, but the two tweens under way still finish and call their end
    // action.
    Step(3, kFrame);
    stopped.Stop();
    Step(20, kFrame);
    EXPECT_EQ(log, ">0>1!0!1");
}

TEST_F(MotionExtensionsTest, AWalkTakesItsTimeAndSkipsOnLongFrames) {
    const struct {
        int positions;
        float seconds;
        int frames;  ///< one more than its time, for the walk to see its last tween end
        float firstTarget;
    } cases[] = {{0, 1, 0, 0}, {1, 0.5f, 11, 10}, {4, 0.8f, 17, 11}, {9, 0.2f, 4, 13}, {3, 0, 2, 12}};
    Step(1, kFrame);
    // With nine positions in 0.2 seconds a leg would last about 0.022 seconds, less than a frame,
    // so positions are passed over and the table expects the walker at 13, the fourth. With no
    // time at all it goes to the last, 12.
    for (const auto& [count, seconds, frames, firstTarget] : cases) {
        SCOPED_TRACE(count);
        std::vector<Vec3> positions;
        positions.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) positions.emplace_back(10 + i, 0, 0);
        Transform& walker = SceneObject::Create("Walker")->transform();
        const Routine walk = Start(MoveThroughPositionsListCoroutine(&walker, positions, seconds));
        int taken = 0;
        for (; walker.Position().x != firstTarget && taken < frames; ++taken) Step(1, kFrame);
        EXPECT_EQ(walker.Position().x, firstTarget);
        EXPECT_EQ(taken + FramesToEnd(walk), frames);
        EXPECT_EQ(walker.Position(), positions.empty() ? kZero : positions.back());
    }
}

TEST_F(MotionExtensionsTest, APushFollowsTheFacingAndTheTimeScale) {
    Transform& transform = SceneObject::Create("Cart")->transform();
    transform.SetEulerAngles({0, 90, 0});
    Start(MoveForwardCoroutine(&transform, 4));
    // Ten frames are 0.5 seconds, and a speed of 4 along the facing, +x after the 90 degree turn,
    // gives 2. The ten frames at time scale 0 must add nothing.
    Step(10, kFrame);
    Time::SetScale(0);
    Step(10, kFrame);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2, 0, 0), kClose));
}

}  // namespace
}  // namespace vantrel
