#pragma once

#include <chrono>
#include <optional>

#include "playtest/CasualPlayer.h"

namespace vantrel {

/// A casual player with a stopwatch: sorts every drawn frame by what the game was doing in it.
class TimedPlayer : public CasualPlayer {
public:
    /// What the frames took since the last look.
    struct Timings {
        std::vector<FrameTime> flight;
        int64_t flightTriangles = 0;  ///< summed over those frames
        double worstInPlay = 0;       ///< of any frame in which the player sees the level, ms
        double loading = 0;           ///< the frames that built and started a level, and its first picture; ms
    };

    TimedPlayer();

    /// Boots on a clock that keeps pace with the wall's, and returns the game's own time until the shop can be used, s.
    double TimeBoot(const Json& save);
    Timings TakeTimings() { return std::exchange(timings, {}); }

private:
    void Record(const FrameTime& frame);
    void KeepPace(double frameSeconds);
    bool WasLoadingFrame();
    double FramePeriod() const { return 1.0 / options.framesPerSecond; }

    /// The game's own time while it boots: until its first frame, then each frame's work, or the frame limiter's period
    /// where that is longer. What the bench does between frames, such as the player's looking at the game, is not the
    /// game's.
    struct BootClock {
        std::chrono::steady_clock::time_point start;
        bool started = false;  ///< once the first frame has run
        double seconds = 0;
    };

    Timings timings;
    std::optional<BootClock> boot;
    int liveLevels = 0;
    bool wasStarting = false;
};

}  // namespace vantrel
