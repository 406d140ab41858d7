#include "engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vantrel {

double FrameLimiter::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace vantrel
