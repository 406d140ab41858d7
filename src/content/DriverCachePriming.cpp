#include "content/DriverCachePriming.h"

#include <chrono>
#include <stdexcept>

#include <sys/resource.h>

#include "content/Content.h"
#include "content/levels/Levels.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/scene/SceneManager.h"
#include "game/run/GameManager.h"
#include "game/screens/LoadingScreen.h"
#include "game/services/DriverCachePrimers.h"

namespace vantrel {
namespace {

/// The niceness of a primer of the states: the level's primer has further to go, and the game has frames to draw.
constexpr int kSharePriority = 10;
/// Real seconds that the level's primer waits at most for the level and its loading screen to be gone.
constexpr double kLevelTimeout = 60;

/// Runs frames by the wall clock until the player's level is ready and the loading screen has faded.
void BootToTheShop(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    SceneManager::Load(kBootSceneIndex);
    while (!GameManager::StartupReady() || SceneManager::FindFirst<LoadingScreen>()) {
        const Clock::time_point now = Clock::now();
        if (now - start > std::chrono::duration<double>(kLevelTimeout)) {
            throw std::runtime_error("the level was not ready to play after a minute");
        }
        // The game draws its own boot scene; what this one has to compile begins with the level.
        Graphics::SetDrawingEnabled(SceneManager::ActiveBuildIndex() != kBootSceneIndex);
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace

void PrimeDriverCache(std::string_view role, EngineOptions options) {
    const std::optional<DriverCachePrimers::Share> share = DriverCachePrimers::ParseShare(role);
    // Before the engine starts its threads, which take their niceness from this one.
    if (share) setpriority(PRIO_PROCESS, 0, kSharePriority);
    options.headless = true;
    Engine engine(options);
    // The game itself reports what goes wrong; a primer would only say it again.
    Log::SetPrintThreshold(Log::Severity::Error);
    InstallContent();
    if (share) return Owned(RecordedPipelineStates())->WarmUpShare(share->index, share->count);
    DriverCachePrimers::primingLevel = true;
    PipelineStateCollection::LeaveWarmUpsToOthers();
    BootToTheShop(engine);
}

}  // namespace vantrel
