// Building an 800 m x 120 m terrain with its road, and adopting it from the level caches.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/gfx/Graphics.h"
#include "engine/physics/Physics.h"
#include "track/RoadLandscape.h"

namespace vantrel {
namespace {

const EngineOptions kOptions{.dataFolder = std::filesystem::temp_directory_path() / "vantrel-terrain-bench"};

/// Until the level can be driven on: a ray has every collider cooked.
void LoadValley() {
    RoadLandscape().Load("Valley", 800);
    benchmark::DoNotOptimize(Physics::RaycastAll({{-8, 100, 1}, kDown}));
    Graphics::Finish();
}

/// In a fresh engine, so that compiling the shaders counts too.
void BuildTerrain(benchmark::State& state) {
    std::optional<Engine> engine;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine.emplace(kOptions);
        state.ResumeTiming();
        LoadValley();
    }
}
BENCHMARK(BuildTerrain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void AdoptTerrain(benchmark::State& state) {
    Engine engine(kOptions);
    LoadValley();
    for ([[maybe_unused]] auto iteration : state) {
        LoadValley();
        engine.RunFrame(0);
    }
}
BENCHMARK(AdoptTerrain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrel
