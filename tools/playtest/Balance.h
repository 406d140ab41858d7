/// What a level has to be like for a `CasualPlayer`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "playtest/RunRecord.h"

namespace vantrel::Balance {

constexpr int kFewestRuns = 8;
constexpr int kMostRuns = 22;
constexpr float kLongestRun = 35;  ///< s
constexpr float kLeastFirstProgress = 0.1f;
constexpr float kMostFirstProgress = 0.35f;

/// What is wrong with a level that took these runs to finish, in words.
std::vector<std::string> Faults(std::span<const RunRecord> runs);

}  // namespace vantrel::Balance
