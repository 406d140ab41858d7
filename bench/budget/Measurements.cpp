/*
 * Measures by forking: InChildProcess runs a callback in a child, which writes its JSON to a file
 * that the parent reads once the child has ended. ListLevels, Flight and Campaign create their
 * players inside such callbacks, so only figures and names come back. TimedPlayer sorts the frame
 * times, and each TakeTimings call starts a new span of them, so where it is called decides what a
 * figure covers.
 */
#include "Measurements.h"

#include <fstream>
#include <iostream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TimedPlayer.h"
#include "engine/gfx/Graphics.h"

namespace vantrel::Measurements {
namespace {

/// Enough to finish, at about the speed at which a player first does.
constexpr int kFinishingUpgrades = 16;
constexpr int kMostFlights = 3;
constexpr int kMostRunsOfALevel = 60;

/// The calling process must never have started an engine: threads do not survive a fork.
Json InChildProcess(const std::function<Json()>& measure) {
    const TemporaryFolder folder;
    const std::filesystem::path answer = folder.Path() / "answer.json";
    // A fork copies pending output too, which would come out twice if the child flushed its copy.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            // The stream is a temporary, so the file is closed at the end of this statement;
            // `_exit` would flush nothing.
            std::ofstream(answer) << measure();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
        // Skips destructors, so the child's copy of `folder` leaves the directory to the parent,
        // which has yet to read the answer.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A non-zero status covers a caught exception as well as death by a signal.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("a measurement failed");
    }
    return Json::parse(std::ifstream(answer));
}

// The share must be below 1: of 250 frames, 0.99 gives index 247. An empty list throws.
double Percentile(std::vector<FrameTime> frames, double share) {
    std::ranges::sort(frames, {}, &FrameTime::whole);
    return frames.at(static_cast<size_t>(share * static_cast<double>(frames.size()))).whole;
}

double Mean(std::span<const FrameTime> frames, double FrameTime::*part) {
    double sum = 0;
    for (const FrameTime& frame : frames) sum += frame.*part;
    return sum / static_cast<double>(frames.size());
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// Draws the first run, the retry after it and the way to the next level. Drawing every run would take half an hour.
Json PlayLevel(TimedPlayer& player) {
    // Empties the timings, so that "reload" below holds the retry's loading alone.
    Json figures = {{"build", player.TakeTimings().loading / 1000}};
    for (int run = 0; run < kMostRunsOfALevel; ++run) {
        player.Shop();
        const bool finished = player.PlayRun().ending == Ending::Finished;
        // Before Continue, as TimedPlayer ignores undrawn frames and the next level's "build"
        // would miss its loading.
        if (finished) Graphics::SetDrawingEnabled(true);
        player.Continue();
        if (finished) return figures;
        // Only the first run gets past here. If that one finishes, the level has no "reload" or
        // "worst".
        if (run > 0) continue;

        const TimedPlayer::Timings timings = player.TakeTimings();
        figures["reload"] = timings.loading / 1000;
        figures["worst"] = timings.worstInPlay;
        Graphics::SetDrawingEnabled(false);
    }
    throw std::runtime_error("the player could not finish " + player.state["scene"].dump());
}

}  // namespace

std::vector<LevelEntry> ListLevels() {
    const Json entries = InChildProcess([] {
        Json list;
        for (const auto& [name, universe, level] : CasualPlayer().ListLevels()) list.push_back({name, universe, level});
        return list;
    });
    std::vector<LevelEntry> levels;
    for (const Json& entry : entries) levels.push_back({entry[0], entry[1], entry[2]});
    return levels;
}

Json Flight(const LevelEntry& level) {
    return InChildProcess([&]() -> Json {
        TimedPlayer player;
        const double launch = player.TimeBoot(level.Save(kFinishingUpgrades, 1));
        // The condition itself plays the flight, so Continue runs only between flights, at most
        // twice.
        for (int flight = 1; player.PlayRun().ending != Ending::Finished && flight < kMostFlights; ++flight) {
            player.Continue();
        }
        player.StepSeconds(2);
        const TimedPlayer::Timings timings = player.TakeTimings();
        return {{"launch", launch},
                {"median", Percentile(timings.flight, 0.5)},
                {"p99", Percentile(timings.flight, 0.99)},
                {"logic", Mean(timings.flight, &FrameTime::update)},
                {"passes", Mean(timings.flight, &FrameTime::passes)},
                {"worst", timings.worstInPlay},
                {"triangles", static_cast<double>(timings.flightTriangles) /
                                  static_cast<double>(std::ssize(timings.flight)) / 1000}};
    });
}

Json Campaign(std::span<const LevelEntry> levels) {
    return InChildProcess([&] {
        TimedPlayer player;
        player.TimeBoot(Json::object());
        Json figures;
        // The player just goes on from level to level, so the span must follow the game's order
        // from its first level.
        for (const LevelEntry& level : levels) figures[level.name] = PlayLevel(player);
        figures["peak"] = PeakMegabytes();
        return figures;
    });
}

}  // namespace vantrel::Measurements
