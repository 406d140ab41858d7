#include "content/DriverCachePriming.h"

#include <chrono>

#include <sys/resource.h>

#include "content/Content.h"
#include "content/levels/Levels.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/scene/SceneManager.h"
#include "game/run/GameManager.h"
#include "game/services/DriverCachePrimers.h"

namespace vantrel {
namespace {

/// Real seconds that the level's primer goes on drawing once the level is ready: as long as the loading screen fades.
constexpr double kDrawingAfterReady = 0.6;
/// The niceness of a primer of the states.
constexpr int kSharePriority = 10;

/// Runs frames by the wall clock for as long as `running` holds.
void RunFrames(Engine& engine, const std::function<bool()>& running) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (running()) {
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace

bool IsPrimerRole(std::string_view role) {
    return role == DriverCachePrimers::kLevelRole || DriverCachePrimers::ParseShare(role);
}

void PrimeDriverCache(std::string_view role, EngineOptions options) {
    options.headless = true;
    Engine engine(options);
    // The game itself reports what goes wrong; a primer would only say it again.
    Log::SetPrintThreshold(Log::Severity::Error);
    InstallContent();
    if (const auto share = DriverCachePrimers::ParseShare(role)) {
        // The level's primer has further to go, and the game has frames to draw.
        setpriority(PRIO_PROCESS, 0, kSharePriority);
        Owned(RecordedPipelineStates())->WarmUpShare(share->index, share->count);
        return;
    }
    DriverCachePrimers::primingLevel = true;
    PipelineStateCollection::LeaveWarmUpsToOthers();
    SceneManager::Load(kBootSceneIndex);
    // What the boot scene draws, the game has drawn by now.
    RunFrames(engine, [] {
        Graphics::SetDrawingEnabled(SceneManager::ActiveBuildIndex() != kBootSceneIndex);
        return !GameManager::StartupReady();
    });
    const auto readyAt = std::chrono::steady_clock::now();
    RunFrames(engine, [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - readyAt).count() < kDrawingAfterReady;
    });
}

}  // namespace vantrel
