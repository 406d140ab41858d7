/// Game logic and physics in a flight through the first level, without drawing. The aim is at most 1 ms a frame.
#include <benchmark/benchmark.h>

#include "playtest/TouchPlayer.h"

namespace vantrel {
namespace {

constexpr int kFrames = 240;

/// Timed by the driver, so that its reports do not count.
void FlightLogic(benchmark::State& state) {
    TouchPlayer player;
    player.Boot({{"slingshotUpgradeCount", state.range()}, {"currentLevelSlingshotUpgradeCount", state.range()}});
    player.Launch();
    for ([[maybe_unused]] auto frame : state) {
        player.Step();
        state.SetIterationTime(player.state["cost"]["update_ms"].get<double>() / 1000);
    }
    if (player.state["state"] != "Flight") state.SkipWithError("The flight ended early.");
}

BENCHMARK(FlightLogic)
    ->ArgName("upgrades")
    ->Arg(0)
    ->Arg(10)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
