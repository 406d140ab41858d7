#include <benchmark/benchmark.h>

#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

/// On one thread. The game spreads the first three groups over its workers, and makes one ambience a level.
void Synthesise(benchmark::State& state, std::span<const Recipe> recipes) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const Recipe& recipe : recipes) benchmark::DoNotOptimize(recipe.Render());
    }
}

BENCHMARK_CAPTURE(Synthesise, Interface, InterfaceRecipes())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Celebration, CelebrationRecipes())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Vehicle, VehicleRecipes())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Ambience, AmbienceRecipes())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::Synth
