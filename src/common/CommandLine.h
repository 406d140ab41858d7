/// What the programs' `main` functions share. A heavy header: include it from those only.
#pragma once

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/Process.h"
#include "engine/platform/Screen.h"

namespace vantrel::CommandLine {

/// Adds `--size WxH`. What `size` holds now is the default.
inline void AddSizeOption(CLI::App& app, Vec2i& size, const std::string& description) {
    const auto store = [&size](const std::string& text) {
        const std::optional<Vec2i> parsed = Screen::ParseSize(text);
        if (!parsed) throw CLI::ValidationError("--size", "'" + text + "' is not a usable size, such as 540x960");
        size = *parsed;
    };
    app.add_option_function<std::string>("--size", store, description)
        ->type_name("WxH")
        ->default_str(std::to_string(size.x) + "x" + std::to_string(size.y));
}

/// What was wrong with the arguments. A word that names no command of `app` is reported as such, where the parser only
/// sees that a command is missing.
inline std::string Explain(CLI::App& app, const CLI::ParseError& error) {
    const std::vector<std::string> extra = app.remaining();
    const std::vector<CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
    if (extra.empty() || commands.empty() || !app.get_subcommands().empty()) return error.what();
    std::string names;
    for (const CLI::App* command : commands) names += (names.empty() ? "" : ", ") + command->get_name();
    return "there is no command '" + extra.front() + "'; the commands are " + names;
}

/// Parses the arguments, runs `program` and returns the exit status. A wrong argument (2), or whatever the program
/// throws (1), becomes one line on standard error.
template <class Program>
int Run(CLI::App& app, int argc, char** argv, Program program) {
    constexpr int kUsageError = 2;
    try {
        app.parse(argc, argv);
        Process::TuneAllocator();
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << Explain(app, error) << " (see --help)\n";
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace vantrel::CommandLine
