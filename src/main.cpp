/*
 * Parses the command line, then starts the engine, installs the content and runs from the boot
 * scene until the game quits. Finally it checks that every file was written.
 */
#include "common/CommandLine.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneManager.h"

namespace {

/// Once the engine is gone, every file has been written or has failed, as the log says.
void FailIfUnsaved() {
    std::string files;
    for (const std::filesystem::path& file : vantrel::Files::Unwritten())
        files += (files.empty() ? "" : ", ") + file.string();
    // Thrown inside the callback given to CommandLine::Run, after the engine's block has ended.
    if (!files.empty()) throw std::runtime_error("quit without saving " + files + "; the errors above say why");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;

    EngineOptions options{.title = "Vantrel", .headless = false};
    CLI::App app("Vantrel: pull the car back, let go, and see how far it gets.", "vantrel");
    const CLI::Option* dataFolder =
        app.add_option("--data-dir", options.dataFolder, "Keep the save file here, not in ~/.local/share/vantrel")
            ->type_name("DIR");
    CommandLine::AddSizeOption(app, options.screenSize, "The size of the window, shrunk if the display is smaller");

    return CommandLine::Run(app, argc, argv, [&] {
        // The default folder is worked out only if the option was not given.
        if (dataFolder->empty()) options.dataFolder = Folders::ApplicationData("vantrel");
        Process::CatchQuitSignals();
        {
            // The inner block destroys the engine before the check below, which would otherwise
            // look while files might still be waiting to be written.
            Engine engine(options);
            // Content is installed before the first scene is loaded.
            InstallContent();
            SceneManager::Load(kBootSceneIndex);
            engine.Run();
        }
        FailIfUnsaved();
    });
}
