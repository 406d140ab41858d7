/// Paces a loop by the wall clock, since vertical sync may be refused or faster than the frame rate wanted.
#pragma once

#include <chrono>

namespace vantrel {

class FrameLimiter {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous call returned.
    /// A rate of 0 or less never sleeps.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace vantrel
