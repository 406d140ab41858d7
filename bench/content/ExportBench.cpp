/// How long `vantrel-tool export --terrain` takes, from starting the engine to the last file.

#include <benchmark/benchmark.h>

#include "authoring/OpenLevel.h"

namespace vantrel {
namespace {

void Export(benchmark::State& state, const std::string& sceneName) {
    Log::SetPrintThreshold(Log::Severity::Warning);
    const TemporaryFolder folder;
    for ([[maybe_unused]] auto iteration : state) {
        const OpenLevel level(sceneName);
        level.Exporter().includeTerrainSurfaceInGlb = true;
        if (!level.Exporter().ExportTerrainBundle(folder.Path())) state.SkipWithError("Nothing was exported.");
    }
}

BENCHMARK_CAPTURE(Export, Meadow, "Meadow")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Export, Autumn, "Autumn")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrel
