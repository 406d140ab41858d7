/*
 * Checks the tools that exist only in development builds, a pipeline state tracer and a settings
 * probe, and also the caller that initializes components. Start picks the kind of build and spawns
 * both tools, and Tap presses their on-screen areas. Resetting engine stands for quitting the
 * game, which is when a tracer that has not saved yet writes its file.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "game/app/InitializesCaller.h"
#include "game/services/ATTProbe.h"
#include "game/services/PSOTracer.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using Quobel::PSOTracer;
using testing::ElementsAre;
using testing::HasSubstr;

class DiagnosticsTest : public EngineTest {
protected:
    void Start(bool development) {
        // Comes before the spawning, because the tools look at the kind of build when they start.
        Application::SetDevelopmentBuild(development);
        Input::SetMultiTouchEnabled(false);  // as the game keeps it
        tracer = Spawn<PSOTracer>("Tracer");
        probe = Spawn<ATTProbe>("Probe");
        Step();
    }

    void Tap(Vec2 point, int fingers = 1) {
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            // The fingers land on one point and differ by id. Press and release each get a frame
            // of their own, so that both are seen.
            for (int id = 0; id < fingers; ++id) Input::PushPointer({phase, point, id});
            Step();
        }
    }

    std::filesystem::path trace = dataFolder.Path() / "Android_OpenGLES3.graphicsstate";
    Handle<PSOTracer> tracer;
    Handle<ATTProbe> probe;
};

TEST_F(DiagnosticsTest, AReleaseBuildHasNone) {
    Start(false);
    // The tools have removed themselves within the one frame that Start steps.
    EXPECT_FALSE(tracer || probe);
    engine.reset();
    EXPECT_FALSE(std::filesystem::exists(trace));
}

TEST_F(DiagnosticsTest, OneTracerOutlivesSceneLoadsAndSavesOnQuitting) {
    Start(true);
    SceneManager::Load("Boot again", [] { Spawn<PSOTracer>("Second"); });
    Step();
    // The tracer of the new scene gives way to the one that is already running.
    EXPECT_THAT(SceneManager::FindAll<PSOTracer>(), ElementsAre(tracer));
    engine.reset();
    EXPECT_THAT(Files::Read(trace), HasSubstr("Text\" 0 0 RGBA8 0\n"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Retrieve the file from the device at: " + trace.string())));
}

TEST_F(DiagnosticsTest, TheButtonSavesOnce) {
    Start(true);
    // The point lies on the tracer's save button.
    Tap({400, 910});
    EXPECT_EQ(tracer->StatusMessage(), "No editor connected — file saved on device");
    // Removing the file makes a second save on quitting visible. The single problem below likewise
    // stands for a single save.
    EXPECT_TRUE(std::filesystem::remove(trace));
    engine.reset();
    EXPECT_FALSE(std::filesystem::exists(trace));
    EXPECT_THAT(TakeProblems(), testing::SizeIs(1));
}

TEST_F(DiagnosticsTest, TheProbeOpensTheSettingsUntilThreeFingersHideIt) {
    const auto rival = CreateOwned<PipelineStateCollection>();
    // A trace that is already running keeps the tracer from starting its own, which leaves this
    // test without a save to account for.
    rival->BeginTrace();
    Start(true);
    EXPECT_EQ(tracer->StatusMessage(), "Trace failed to start");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to begin PSO tracing")));

    std::vector<std::string> urls;
    const Subscription listening =
        Application::OnUrlRequested().Listen([&](const std::string& url) { urls.push_back(url); });
    Tap({5, 875});
    // Two fingers neither open the settings nor hide the probe.
    Tap({5, 874}, 2);
    EXPECT_TRUE(probe->visible);
    // Three fingers hide it, although multi-touch was off when the probe started. The next tap
    // falls where the settings opened before, and must now do nothing.
    Tap({200, 200}, 3);
    Tap({5, 875});
    EXPECT_THAT(urls, ElementsAre("app-settings:"));
    // The same gesture brings the probe back.
    Tap({200, 200}, 3);
    EXPECT_TRUE(probe->visible);
}

TEST_F(DiagnosticsTest, InactiveComponentsAreInitializedToo) {
    struct Counter : Component, IInitializeHaver {
        void Initialize() override { ++calls; }
        int calls = 0;
    };
    const auto counter = Spawn<Counter>("Counter");
    // Switched off before the caller exists, so the single call must have reached an inactive
    // object.
    counter->object().SetActive(false);
    Spawn<InitializesCaller>("Caller");
    EXPECT_EQ(counter->calls, 1);
}

}  // namespace
}  // namespace vantrel
