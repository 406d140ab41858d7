/*
 * Sets up a command line with one subcommand out of four, then plays the real game through a
 * CasualPlayer to carry it out. The options are bound to local variables that the lambda captures
 * by reference, so the command sees their parsed values. The lambda fills in the player's options
 * first, lists and filters the levels, runs the chosen command and quits the game.
 */
#include "campaign/Commands.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"

namespace {

using namespace vantrel;

/// The simulation is the same at any rate, and this one plays quickly.
constexpr int kFramesPerSecond = 30;

/// All of them when none is named.
std::vector<LevelEntry> Select(const std::vector<LevelEntry>& levels, const std::vector<std::string>& names) {
    if (names.empty()) return levels;
    std::vector<LevelEntry> selected;
    // The selection follows the order of the names, not that of the catalogue, and a name given
    // twice yields its level twice.
    for (const std::string& name : names) {
        const auto level = std::ranges::find(levels, name, &LevelEntry::name);
        if (level == levels.end()) throw std::runtime_error("there is no level named " + name);
        selected.push_back(*level);
    }
    return selected;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    Vec2i screenSize{360, 640};
    std::vector<std::string> levelNames;
    bool listRuns = false;
    SweepOptions sweepOptions;
    std::filesystem::path folder;

    CLI::App app("Plays Vantrel by touch, as a casual player would.", "vantrel-campaign");
    // Exactly one subcommand must be given. Subcommands inherit fallthrough when they are added,
    // so this comes before them and lets "play --seed 3" reach the option of the app.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", seed, "Seeds the game and the player")->capture_default_str();
    app.add_option("--level", levelNames, "Only these levels")
        ->type_name("NAME,...")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_flag("-v,--verbose", listRuns, "List every run");
    CommandLine::AddSizeOption(app, screenSize, "The size of the screen, and of each frame of a sheet");
    const CLI::App* play = app.add_subcommand("play", "Play the campaign from an empty save and check its balance");
    CLI::App* sweep = app.add_subcommand("sweep", "Try every tier with and without steering and rockets");
    sweep->add_option("--runs", sweepOptions.runs, "Of each kind")->check(CLI::PositiveNumber)->capture_default_str();
    sweep->add_option("--tier", sweepOptions.tiers, "Only these tiers")->delimiter(',')->check(CLI::Range(0, 100));
    CLI::App* sheets = app.add_subcommand("sheets", "Write a contact sheet of each level");
    CLI::App* cars = app.add_subcommand("cars", "Write a contact sheet of every car tier");
    for (CLI::App* command : {sheets, cars}) command->add_option("folder", folder, "Created if missing")->required();

    return CommandLine::Run(app, argc, argv, [&] {
        Log::SetPrintThreshold(Log::Severity::Warning);
        CasualPlayer player;
        player.options.seed = seed;
        player.options.screenSize = screenSize;
        player.options.framesPerSecond = kFramesPerSecond;
        // One seed serves both the game and the player's aim and glances, so it settles both.
        player.whims = RandomStream(seed);
        const std::vector<LevelEntry> levels = Select(player.ListLevels(), levelNames);
        // Only "sheets" and "cars" take a folder, and they require it, so an empty path means a
        // command that writes no sheets.
        if (!folder.empty()) std::filesystem::create_directories(folder);

        if (*play) PlayCampaign(player, levels, listRuns);
        if (*sweep) SweepTiers(player, levels, sweepOptions, listRuns);
        if (*sheets) WriteLevelSheets(player, levels, folder);
        if (*cars) WriteCarSheet(player, levels, folder);
        player.Quit();
    });
}
