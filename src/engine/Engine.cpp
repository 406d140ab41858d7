/*
 * Puts the engine together in a fixed order and runs its frames. The data folder is locked first,
 * then the loop and its platform system are made, then the other systems. The start-up hooks run
 * last, when all of these are in place. Run repeats RunFrame until the platform reports a quit.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Hooks.h"
#include "engine/gfx/GraphicsSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/scene/Application.h"
#include "engine/ui/UISystem.h"

namespace vantrel {
namespace {

FolderLock UseDataFolder(const std::filesystem::path& folder) {
    Folders::SetPersistentData(folder);
    return FolderLock(Folders::PersistentData());
}

PlatformSystem& AddPlatform(FrameLoop& loop, const EngineOptions& options) {
    const Window::Mode mode = options.headless ? Window::Mode::Headless : Window::Mode::Visible;
    return loop.AddSystem<PlatformSystem>(options.title, options.screenSize, mode);
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : dataFolder(UseDataFolder(options.dataFolder)), loop(options.playing), platform(AddPlatform(loop, options)) {
    // With the folder held, no other copy is writing there: what copies killed mid-write left can go.
    Files::RemoveStaleTemporaries(Folders::PersistentData());
    // Seeded before the systems below and the hooks, so that what they draw from the stream
    // follows from the seed.
    Random::Stream() = RandomStream(options.seed);
    loop.AddSystem<PhysicsWorld>();
    // Only the speakers are replaced; another output asked for is kept in a headless engine too.
    const bool lacksSpeakers = options.headless && options.audio == AudioOutput::Speakers;
    loop.AddSystem<AudioSystem>(lacksSpeakers ? AudioOutput::Silent : options.audio);
    loop.AddSystem<AnimationSystem>();
    loop.AddSystem<ParticleSimulation>();
    loop.AddSystem<GraphicsSystem>();
    loop.AddSystem<UISystem>();
    StartupHook::RunAll();
}

void Engine::Run() {
    // The target rate is read anew for each frame, so a change takes effect at the next wait.
    FrameLimiter limiter;
    while (!platform.QuitRequested()) RunFrame(limiter.WaitForNextFrame(Application::TargetFrameRate()));
}

void Engine::Resize(Vec2i screenSize) {
    platform.Resize(screenSize);
}

}  // namespace vantrel
