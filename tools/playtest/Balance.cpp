/*
 * Checks the runs that a level took against the bounds in Balance.h and words each breach, so an
 * empty result means a balanced level.
 */
#include "playtest/Balance.h"

#include <fmt/core.h>

namespace vantrel::Balance {

std::vector<std::string> Faults(std::span<const RunRecord> runs) {
    std::vector<std::string> faults;
    if (std::ssize(runs) < kFewestRuns || std::ssize(runs) > kMostRuns)
        faults.push_back(fmt::format("it took {} runs", runs.size()));
    if (const float first = runs.front().progress; first < kLeastFirstProgress || first > kMostFirstProgress)
        faults.push_back(fmt::format("the first run reached {:.0f} %", 100 * first));
    for (const RunRecord& run : runs) {
        // A run that breaks both rules is still listed once.
        if (run.seconds > kLongestRun || run.ending == Ending::Underground) faults.push_back(run.Describe());
    }
    return faults;
}

}  // namespace vantrel::Balance
