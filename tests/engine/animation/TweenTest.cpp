/*
 * Animates a float member of a component and checks its value after frames of known length. Turn()
 * makes a linear tween, so expected values are plain proportions of the elapsed time. The tests
 * cover single tweens, sequences with loops, and what ends or rejects a tween.
 */
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Dial : Component {
    float value = 0;
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dial = Spawn<Dial>("Dial");
    }

    Tween Turn(float end, float seconds) { return Tween::To(*dial, &Dial::value, end, seconds).SetEase(Ease::Linear); }

    Handle<Dial> dial;
};

TEST_F(TweenTest, FollowsGameTimeAndCompletesOnce) {
    int completions = 0;
    const Tween tween = Turn(8, 0.5f).OnComplete([&] { ++completions; });
    // 15 frames of 1/60 s are half of the 0.5 s, so the value is half of 8. At time scale 0 it
    // must hold there.
    Step(15);
    EXPECT_NEAR(dial->value, 4, 1e-4);
    Time::SetScale(0);
    Step(30);
    EXPECT_NEAR(dial->value, 4, 1e-4);
    Time::SetScale(1);
    Step(15);
    EXPECT_EQ(dial->value, 8);
    EXPECT_TRUE(tween.IsComplete());
    Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALongFrameCrossesStepsAndLoops) {
    int peaks = 0;
    const Sequence sequence = Sequence::Create();
    sequence.Append(Turn(10, 0.05f).OnComplete([&] { ++peaks; })).Append(Turn(20, 0.05f)).SetLoops(3);
    // One pass takes 0.1 s, so 0.225 s ends two passes and goes 0.025 s into the third, halfway
    // from 0 to 10. The first step completed once in each finished pass, which makes two peaks.
    Step(1, 0.225);
    EXPECT_NEAR(dial->value, 5, 1e-3) << "the third pass starts from the first one's start value";
    EXPECT_EQ(peaks, 2);
    Step(1, 0.2);
    EXPECT_EQ(dial->value, 20);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(TweenTest, KillingItOrItsTargetEndsItWithoutCompletion) {
    const auto fail = [] { ADD_FAILURE(); };
    const Tween killed = Turn(10, 0.2f).OnComplete(fail);
    Step(1, 0.1);
    killed.Kill();
    Step(1, 0.2);
    EXPECT_NEAR(dial->value, 5, 1e-4);

    // An endless sequence never completes by itself; losing the target of its only step must end
    // it, without the callback.
    const Tween orphan = Sequence::Create().Append(Turn(0, 0.1f)).SetLoops(Tween::kEndless).OnComplete(fail);
    DestroyImmediate(Handle(&dial->object()));
    Step(1, 0.2);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, EmptyEndlessLoopsAndFaultyCallbacksHoldNothingUp) {
    // Loops of zero length must not spin forever within a frame.
    Sequence::Create().SetLoops(Tween::kEndless);
    Turn(1, 0).SetLoops(Tween::kEndless);
    Turn(2, 0).OnComplete([] { throw std::runtime_error("broken"); });
    // The tween made inside the callback waits for the next frame, so the value is 3 after this
    // step and 4 after the following one.
    Turn(3, 0).OnComplete([&] { Turn(4, 0); });
    Step();
    EXPECT_EQ(dial->value, 3);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken")));
    Step();
    EXPECT_EQ(dial->value, 4);
}

TEST_F(TweenTest, OnlyNewTweensCanBeAppendedAndOnlyOnce) {
    const Tween begun = Turn(1, 1);
    Step();
    const Sequence outer = Sequence::Create();
    const Sequence inner = Sequence::Create();
    outer.Append(inner);
    // In order: already started, empty, the sequence itself, and one that was already appended.
    for (const Tween& step : {begun, Tween(), Tween(outer), Tween(inner)})
        EXPECT_THROW(outer.Append(step), std::logic_error);
    // The inner sequence is already part of the outer one, so this would close a cycle.
    EXPECT_THROW(inner.Append(outer), std::logic_error);
}

}  // namespace
}  // namespace vantrel
