#include "common/CommandLine.h"
#include "content/Content.h"
#include "content/DriverCachePriming.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneManager.h"
#include "game/services/DriverCachePrimers.h"

namespace {

/// Once the engine is gone, every file has been written or has failed, as the log says.
void FailIfUnsaved() {
    std::string files;
    for (const std::filesystem::path& file : vantrel::Files::Unwritten())
        files += (files.empty() ? "" : ", ") + file.string();
    if (!files.empty()) throw std::runtime_error("quit without saving " + files + "; the errors above say why");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;

    EngineOptions options{.title = "Vantrel", .headless = false};
    CLI::App app("Vantrel: pull the car back, let go, and see how far it gets.", "vantrel");
    CLI::Option* const dataFolder =
        app.add_option("--data-dir", options.dataFolder, "Keep the save file here, not in ~/.local/share/vantrel")
            ->type_name("DIR");
    CommandLine::AddSizeOption(app, options.screenSize, "The size of the window, shrunk if the display is smaller");
    std::string primerRole;
    app.add_option(std::string(DriverCachePrimers::kOption), primerRole)
        ->group("")  // the game's own use, always on a copy of the save
        ->needs(dataFolder)
        ->check([](const std::string& role) {
            return DriverCachePrimers::IsRole(role) ? "" : "not a primer's role: " + role;
        });

    return CommandLine::Run(app, argc, argv, [&] {
        if (dataFolder->empty()) options.dataFolder = Folders::ApplicationData("vantrel");
        if (!primerRole.empty()) return PrimeDriverCache(primerRole, options);
        std::error_code unknown;  // then the game does not prime
        DriverCachePrimers::executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
        Process::CatchQuitSignals();
        {
            Engine engine(options);
            InstallContent();
            SceneManager::Load(kBootSceneIndex);
            engine.Run();
        }
        FailIfUnsaved();
    });
}
