#include "engine/Engine.h"

#include "engine/core/Hooks.h"
#include "engine/math/Random.h"

namespace vantrel {

Engine::Engine(const EngineOptions& options) : loop(options.playing) {
    Random::Stream() = RandomStream(options.seed);
    StartupHook::RunAll();
}

}  // namespace vantrel
