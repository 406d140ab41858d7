/// Whole frames of a flight through the first level at 540 x 960, with every effect on and without each of the
/// full-screen ones. The aim is a median of 14 ms on a software renderer.
#include <benchmark/benchmark.h>

#include "engine/gfx/Camera.h"
#include "playtest/Playtest.h"
#include "rendering/look/CameraBloom.h"

namespace vantrel {
namespace {

constexpr int kFrames = 240;

Vec2 PointOf(const Json& point) {
    return {point[0].get<float>(), point[1].get<float>()};
}

void BootAndLaunch(Playtest& game) {
    game.Down(PointOf(game.Step(420)["buttons"].at("UpgradeScreen/Play")));
    game.Up();
    const Vec2 grip = PointOf(game.Step(90)["car"]["screen"]);
    game.Down(grip);
    game.Move({grip.x, 1});
    game.Step(30);
    game.Up();
}

void FlightFrame(benchmark::State& state, bool bloom, bool antiAliasing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vantrel-bench-flight-frame";
    std::filesystem::remove_all(folder);
    Playtest game({.dataFolder = folder, .draw = false});
    BootAndLaunch(game);
    Camera::Main()->antiAliasing = antiAliasing;
    Camera::Main()->GetComponent<CameraBloom>()->SetEnabled(bloom);
    Graphics::SetDrawingEnabled(true);
    if (game.Step(5)["state"] != "Flight") return state.SkipWithError("The car was not launched.");

    std::vector<double> frameMs;
    double triangles = 0;
    for ([[maybe_unused]] auto frame : state) {
        frameMs.push_back(game.Step(1)["cost"]["worst_ms"].get<double>());
        triangles += static_cast<double>(Graphics::Stats().triangles);
    }
    std::ranges::sort(frameMs);
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["worst_ms"] = frameMs.back();
    state.counters["triangles"] = triangles / kFrames;
}

/// The CPU column sums all threads, so it is the steadier figure on a busy machine.
void OneFlight(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(FlightFrame, everything, true, true)->Apply(OneFlight);
BENCHMARK_CAPTURE(FlightFrame, without_bloom, false, true)->Apply(OneFlight);
BENCHMARK_CAPTURE(FlightFrame, without_anti_aliasing, true, false)->Apply(OneFlight);

}  // namespace
}  // namespace vantrel
