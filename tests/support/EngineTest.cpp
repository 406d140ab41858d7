/*
 * Runs the engine for each test under a log listener that keeps whatever is not Info; problems
 * still untaken once the engine has been destroyed fail the test.
 */
#include "support/EngineTest.h"

namespace vantrel {

EngineTest::EngineTest() {
    options.dataFolder = dataFolder.Path();
    Log::SetPrintThreshold(Log::Severity::Warning);
    logSubscription = Log::OnMessage().Listen([this](Log::Severity severity, std::string_view message) {
        if (severity != Log::Severity::Info) problems.emplace_back(message);
    });
}

void EngineTest::SetUp() {
    Restart();
}

void EngineTest::TearDown() {
    // The engine goes first, so that what it logs while shutting down is still checked.
    engine.reset();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

void EngineTest::Restart() {
    engine.emplace(options);
}

void EngineTest::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) engine->RunFrame(frameSeconds);
}

void EngineTest::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

std::vector<std::string> EngineTest::TakeProblems() {
    return std::exchange(problems, {});
}

}  // namespace vantrel
