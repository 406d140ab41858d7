/*
 * Plays many runs and prints a table of how they went. PlayCampaign boots once and lets progress
 * carry from level to level, judging each by Balance::Faults, while SweepTiers starts every run
 * from a save of its own, so its rows can be compared. Both collect RunRecords and reduce them
 * with the same helpers, which expect at least one record.
 */
#include <fmt/format.h>

#include "campaign/Commands.h"
#include "game/run/GameManager.h"
#include "playtest/Balance.h"

namespace vantrel {
namespace {

struct Style {
    const char* name;
    bool steers;
    int rockets;
};

// The first two differ only in steering and the last two only in rockets, so neighbouring rows
// show the effect of one change.
constexpr std::array kStyles = {Style{"unsteered", false, 0}, Style{"steered", true, 0}, Style{"rockets", true, 3}};

// The map sorts by ending, so the parts come in the same order in every row, and an ending that
// did not occur is left out.
std::string CountEndings(std::span<const RunRecord> runs) {
    std::map<Ending, int> counts;
    for (const RunRecord& run : runs) ++counts[run.ending];
    std::vector<std::string> parts;
    parts.reserve(counts.size());
    for (const auto& [ending, count] : counts) parts.push_back(fmt::format("{} {}", count, ToString(ending)));
    return fmt::to_string(fmt::join(parts, ", "));
}

// Takes the figure as a pointer to a member, so one function serves every column. The runs must
// not be empty, as there would be no largest.
float Most(std::span<const RunRecord> runs, float RunRecord::*figure) {
    return std::ranges::max(runs, {}, figure).*figure;
}

float Mean(std::span<const RunRecord> runs, float RunRecord::*figure) {
    float sum = 0;
    for (const RunRecord& run : runs) sum += run.*figure;
    // Without runs this would divide zero by zero and print as nan.
    return sum / static_cast<float>(runs.size());
}

void List(std::span<const RunRecord> runs) {
    for (const RunRecord& run : runs) fmt::print("    {}\n", run.Describe());
}

}  // namespace

void PlayCampaign(CasualPlayer& player, std::span<const LevelEntry> levels, bool listRuns) {
    fmt::print("level     runs  first  longest  endings\n");
    bool balanced = true;
    player.Boot(levels.front().Save());
    for (size_t played = 0; played < levels.size(); ++played) {
        // Read before the level is played, because the state may show the next scene afterwards.
        // The game decides what comes next; the loop only counts the levels.
        const std::string name = player.state["scene"];
        const std::vector<RunRecord> runs = player.PlayLevel();
        // The column headed first is the progress of the first run alone, as a percentage, which
        // shows how far a player gets on arrival.
        fmt::print("{:9} {:4} {:4.0f} % {:6.1f} s  {}\n", name, runs.size(), 100 * runs.front().progress,
                   Most(runs, &RunRecord::seconds), CountEndings(runs));
        if (listRuns) List(runs);
        for (const std::string& fault : Balance::Faults(runs)) {
            fmt::print("  ! {}\n", fault);
            // A fault does not stop the campaign: the remaining levels are still played and
            // listed, and the exception comes after the last line.
            balanced = false;
        }
        // Levels take a while, and output to a pipe or file would otherwise stay in the buffer.
        std::fflush(stdout);
    }
    fmt::print("{:.0f} minutes of play; next is {}\n", player.Seconds() / 60, player.state["scene"].get<std::string>());
    if (!balanced) throw std::runtime_error("the campaign is out of balance");
}

void SweepTiers(CasualPlayer& player, std::span<const LevelEntry> levels, const SweepOptions& options, bool listRuns) {
    fmt::print("level     tier  style       mean  longest      top   jump  endings\n");
    for (const LevelEntry& level : levels) {
        for (const int tier : options.tiers) {
            for (const Style& style : kStyles) {
                // This stays set on the player after the sweep, with the value of the last style.
                player.habits.steers = style.steers;
                std::vector<RunRecord> records;
                // Each pass adds one record, so options.runs must be at least 1 for the row to
                // have figures. With the default options a level takes 6 * 3 * 3 = 54 runs.
                while (std::ssize(records) < options.runs) {
                    // Loading the save again before each run keeps coins or purchases from an
                    // earlier one out of the result.
                    player.SkipTo(level.Save(tier * GameManager::kUpgradesPerTier, style.rockets));
                    records.push_back(player.PlayRun());
                }
                fmt::print("{:9} {:4}  {:9} {:4.0f} % {:6.1f} s {:4.0f} m/s {:4.1f} s  {}\n", level.name, tier,
                           style.name, 100 * Mean(records, &RunRecord::progress), Most(records, &RunRecord::seconds),
                           Most(records, &RunRecord::topSpeed), Most(records, &RunRecord::longestJump),
                           CountEndings(records));
                if (listRuns) List(records);
                std::fflush(stdout);
            }
        }
    }
}

}  // namespace vantrel
