/*
 * Prints a Markdown table with a row for each level, then lines for peak memory and binary size.
 * The columns tie the JSON keys of Measurements to titles, decimals and limits, and PrintRow walks
 * them for headings, limits and figures alike. The campaign runs first, as its figures are merged
 * into the rows; each level's flight is then measured just before its row is printed.
 */
#include <fmt/core.h>

#include "Measurements.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"

namespace {

using namespace vantrel;

// `key` must match a key that Flight or PlayLevel writes, or the column's cells stay blank.
// Without a `limit` the figure is printed without a share.
struct Column {
    const char* key;
    const char* title;
    int decimals;
    std::optional<double> limit;
};

constexpr std::array<Column, 9> kColumns = {{{"median", "median ms", 1, 14},
                                             {"p99", "99th % ms", 1, 20},
                                             {"worst", "worst ms", 1, 50},
                                             {"logic", "logic ms", 2, 1},
                                             {"passes", "passes ms", 2},
                                             {"launch", "launch s", 2, 5},
                                             {"build", "build s", 2, 1.5},
                                             {"reload", "reload s", 3, 0.15},
                                             {"triangles", "k triangles", 0}}};
constexpr Column kPeakMemory{"peak", "Peak memory over the campaign", 0, 350};
constexpr Column kBinarySize{"size", "The stripped game", 1, 15};

/// A figure, and beside it its share of its limit: a figure, not a verdict, as the machine's speed drifts.
std::string Cell(const Column& column, double value) {
    // A median of 7 ms against its limit of 14 prints as "7.0 (0.50×)".
    if (!column.limit) return fmt::format("{:.{}f}", value, column.decimals);
    return fmt::format("{:.{}f} ({:.2f}×)", value, column.decimals, value / *column.limit);
}

std::string Limit(const Column& column) {
    return column.limit ? fmt::format("{:.{}f}", *column.limit, column.decimals) : "";
}

// The widths are minimums, so a longer name or cell pushes its row out of line but is not cut.
void PrintRow(std::string_view head, const std::function<std::string(const Column&)>& cell) {
    fmt::print("| {:<8} |", head);
    for (const Column& column : kColumns) fmt::print(" {:>15} |", cell(column));
    fmt::print("\n");
}

void PrintHeader() {
    PrintRow("", [](const Column& column) { return column.title; });
    // Markdown's separator row; the colon aligns the figures to the right. The limits below it are
    // thus the table's first body row.
    PrintRow("---", [](const Column&) { return "---:"; });
    PrintRow("at most", Limit);
}

void PrintLevel(const LevelEntry& level, const Json& inCampaign) {
    const Json inFlight = Measurements::Flight(level);
    PrintRow(level.name, [&](const Column& column) -> std::string {
        if (!inFlight.contains(column.key) && !inCampaign.contains(column.key)) return "";
        // "worst" comes from both measurements, and the larger one counts: 31 ms in the flight and
        // 42 in the campaign give 42. A figure missing from one side stands as 0 and so cannot
        // win.
        return Cell(column, std::max(inFlight.value(column.key, 0.0), inCampaign.value(column.key, 0.0)));
    });
}

void PrintSize(const Column& column, double megabytes) {
    fmt::print("\n{}: {} MB, of at most {}\n", column.title, Cell(column, megabytes), Limit(column));
}

}  // namespace

int main(int argc, char** argv) {
    std::string onlyLevel;
    std::filesystem::path binary;
    bool firstLaunch = false;
    CLI::App app("Measures Vantrel's speed and size, each figure with its share of its limit.", "vantrel-budget");
    app.add_option("--level", onlyLevel, "Fly only this level, and leave out the campaign")->type_name("NAME");
    app.add_option("--binary", binary, "The stripped game")->check(CLI::ExistingFile);
    app.add_flag(
        "--first-launch", firstLaunch,
        "Measure as on a machine's first launch: the driver's shader cache starts empty, and no flight fills it "
        "beforehand");

    return CommandLine::Run(app, argc, argv, [&] {
        Log::SetPrintThreshold(Log::Severity::Warning);
        std::vector<LevelEntry> levels = Measurements::ListLevels();
        // An empty name keeps every level.
        std::erase_if(levels, [&](const LevelEntry& level) { return !onlyLevel.empty() && level.name != onlyLevel; });
        if (levels.empty()) throw std::runtime_error("there is no level named " + onlyLevel);

        // The driver compiles its code for each shader and state when it first draws with them, and keeps it on the
        // disk: a machine's first launch compiles it all. Flying every level once beforehand measures every later one;
        // a first launch starts each measurement from a cache of its own that is empty.
        std::optional<TemporaryFolder> driverCache;
        // Children inherit the environment when they are forked, so this has to run before the
        // measurement it is meant for. Each call replaces the folder of the one before.
        const auto startDriverCacheEmpty = [&] {
            if (!firstLaunch) return;
            driverCache.emplace();
            setenv("MESA_SHADER_CACHE_DIR", driverCache->Path().c_str(), 1);
        };
        if (!firstLaunch) {
            // The figures are dropped; these flights only fill the cache.
            for (const LevelEntry& level : levels) Measurements::Flight(level);
        }
        startDriverCacheEmpty();
        // A single level has no campaign, since that plays from an empty save through all levels
        // in turn. The empty object leaves "build" and "reload" blank and skips the peak below.
        const Json campaign = onlyLevel.empty() ? Measurements::Campaign(levels) : Json::object();
        PrintHeader();
        for (const LevelEntry& level : levels) {
            // Each flight gets an empty cache of its own, whereas the campaign keeps one over all
            // its levels.
            startDriverCacheEmpty();
            PrintLevel(level, campaign.value(level.name, Json::object()));
        }
        if (campaign.contains(kPeakMemory.key)) PrintSize(kPeakMemory, campaign[kPeakMemory.key]);
        // Megabytes are millions of bytes here: 12,300,000 bytes print as "12.3 (0.82×) MB".
        if (!binary.empty()) PrintSize(kBinarySize, static_cast<double>(std::filesystem::file_size(binary)) / 1e6);
    });
}
