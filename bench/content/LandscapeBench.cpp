/// How long a level's road and terrain take to stand, colliders included: on a first visit, and on a retry.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "content/levels/LevelBuilder.h"
#include "engine/Engine.h"
#include "engine/gfx/Graphics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "track/Track.h"

namespace vantrel {
namespace {

/// Its terrain measures 800 m by 120 m.
LevelDescription Valley() {
    GroundStyle ground;
    ground.width = 100;
    ground.ranges = {{Landform::Shape::Hill, 45, 30, 15}};
    return {.name = "Valley",
            .route = {{10, 3, 120}, {-10, 10, 240}, {8, 6, 350}, {0, 14, 452}},
            .ramps = {{.z = 150}, {.z = 300}},
            .ground = ground};
}

void LoadLandscape(const LevelDescription& description) {
    std::optional<LevelScene> scene;
    SceneManager::Load(description.name, [&] { scene.emplace(BuildLandscape(description)); });
    scene->track->UpdateAllSceneTools();
    scene->terrain.generator->Initialize();
    benchmark::DoNotOptimize(Physics::Raycast({kUp, kDown}));
    Graphics::Finish();
}

void StartEngine(std::optional<Engine>& engine) {
    engine.emplace(EngineOptions{.dataFolder = std::filesystem::temp_directory_path() / "vantrel-bench"});
    Graphics::SetDrawingEnabled(false);
}

/// Each time in a fresh engine, so that compiling the shaders counts too.
void LandscapeBuild(benchmark::State& state) {
    const LevelDescription valley = Valley();
    std::optional<Engine> engine;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        StartEngine(engine);
        state.ResumeTiming();
        LoadLandscape(valley);
    }
}

void LandscapeAdopt(benchmark::State& state) {
    const LevelDescription valley = Valley();
    std::optional<Engine> engine;
    StartEngine(engine);
    LoadLandscape(valley);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine->RunFrame(Time::kFixedDelta);
        state.ResumeTiming();
        LoadLandscape(valley);
    }
}

BENCHMARK(LandscapeBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(LandscapeAdopt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrel
