/*
 * Runs coroutines on a component and reads their progress from the marks they append to a trace.
 * Routines started through StartRoutine advance as Step() runs frames, while awaited ones run as
 * part of the routine that awaits them. The tests cover the clocks of the waits, routines that end
 * themselves, and nesting with exceptions.
 */
#include "engine/core/Routine.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

struct Host : Component {
    std::string trace;

    Routine After(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }

    // Both parameters are taken by value and so live in the coroutine's frame; the count of the
    // shared pointer tells whether that frame is gone.
    Routine EndItself(std::function<void()> end, std::shared_ptr<int> local) {
        co_await NextFrame();
        end();
        // Must still run after end(), even when that destroyed the host; the increment after the
        // next wait must not.
        ++*local;
        co_await NextFrame();
        ++*local;
    }

    static Routine Nothing() { co_return; }

    static Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Nest() {
        // So many awaits that finish at once would overflow the stack if each resumed its caller
        // by a nested call.
        for (int i = 0; i < 1'000'000; ++i) co_await Nothing();
        co_await After(NextFrame(), 'a');
        co_await StartRoutine(After(WaitSeconds(0.1f), 'b'));
        co_await Throw();
        // Not reached, because the exception from Throw() passes through this routine.
        trace += '!';
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = Spawn<Host>("Host");
    }

    Handle<Host> host;
};

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndOnTheirClock) {
    host->StartRoutine(host->After(EndOfFrame(), 'e'));
    host->StartRoutine(host->After(NextFrame(), 'f'));
    host->StartRoutine(host->After(NextPhysicsStep(), 'p'));
    host->StartRoutine(host->After(WaitSeconds(0.5f), 'g'));
    host->StartRoutine(host->After(WaitRealSeconds(0.5f), 'r'));
    // Ten frames of 0.1 s are one real second but half a game second: the real wait ends after
    // frame five, the game wait after frame ten.
    Time::SetScale(0.5f);
    Step(1, 0.1);
    EXPECT_EQ(host->trace, "pfe");
    Step(4, 0.1);
    EXPECT_EQ(host->trace, "pfer");
    Step(5, 0.1);
    EXPECT_EQ(host->trace, "pferg");
}

TEST_F(RoutineTest, ARoutineThatEndsItselfFinishesItsStepAndNoMore) {
    Routine routine;
    // Destroying the host has to come last, since the loop uses the host again at its start.
    const std::vector<std::function<void()>> endings = {
        [&] { routine.Stop(); },
        [&] { host->object().SetActive(false); },
        [&] { DestroyImmediate(Handle(&host->object())); },
    };
    for (const auto& end : endings) {
        host->object().SetActive(true);
        const auto steps = std::make_shared<int>(0);
        // The body calls end() only after a frame, when this assignment is done and routine.Stop()
        // reaches the current run.
        routine = host->StartRoutine(host->EndItself(end, steps));
        Step(3);
        EXPECT_EQ(*steps, 1);
        EXPECT_EQ(steps.use_count(), 1) << "its locals are still alive";
    }
}

TEST_F(RoutineTest, NestedRoutinesRunInTurnAndPassOnWhatTheyThrow) {
    const Routine routine = host->StartRoutine(host->Nest());
    Step(3);
    EXPECT_EQ(host->trace, "a");
    Step(10);
    EXPECT_EQ(host->trace, "ab");
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("[Host] broken"));

    // Runs the routine through without stepping frames, so the wait of 100 s takes no game time.
    host->After(WaitSeconds(100), 'c').RunToEnd();
    EXPECT_EQ(host->trace, "abc");
}

}  // namespace
}  // namespace vantrel
