/*
 * Runs a game session over standard input and output, answering each command line with one line of
 * JSON until the input ends. The options are bound to variables first, and the game is built from
 * them inside the callback.
 */
#include <iostream>
#include <map>

#include "common/CommandLine.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    using namespace vantrel;
    using enum LocalAdverts::Mode;
    // Serves twice: its keys are the values `--ads` accepts, and the lookup in the callback turns
    // the accepted word into a mode.
    const std::map<std::string, LocalAdverts::Mode> advertModes{
        {"reward", Reward}, {"skip", Skip}, {"fail", Fail}, {"none", None}, {"silent", Silent}};

    PlaytestOptions options;
    std::string advertMode = "reward";
    CLI::App app("Plays Vantrel without a window: a command a line in, a line of JSON out.", "vantrel-playtest");
    app.add_option("--data-dir", options.dataFolder, "The folder of the save file and the preferences")
        ->type_name("DIR")
        ->required();
    app.add_option("--seed", options.seed, "Seeds the random generator")->capture_default_str();
    CommandLine::AddSizeOption(app, options.screenSize, "The size of the screen");
    app.add_option("--fps", options.framesPerSecond, "Every frame lasts exactly 1/N s")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    app.add_flag_callback(
        "--no-draw", [&] { options.draw = false; }, "Draw only for a shot");
    app.add_option("--ads", advertMode, "How the stand-in advert service behaves")
        ->check(CLI::IsMember(advertModes))
        ->capture_default_str();

    return CommandLine::Run(app, argc, argv, [&] {
        options.adverts = advertModes.at(advertMode);
        Playtest game(options);
        for (std::string line; std::getline(std::cin, line);) {
            // Printing without formatting keeps an answer on one line, and std::endl flushes it,
            // so a program on the other end of a pipe can read it before sending its next command.
            std::cout << JsonHelper::Print(game.Execute(line), Formatting::None) << std::endl;
        }
    });
}
