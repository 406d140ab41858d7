/*
 * Offers the authoring tasks as subcommands of one program. AddCommands describes the options and
 * ties each subcommand to a function; parsing then fills the one Arguments object, and main calls
 * the function of the subcommand that was chosen. Failures travel as exceptions, including one
 * that main raises when errors were logged during a command that otherwise returned normally.
 */
#include <map>

#include "authoring/OpenLevel.h"
#include "authoring/SoundFiles.h"
#include "authoring/StateRecording.h"
#include "common/CommandLine.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

using PassMode = RenderPassExtractor::PassMode;

// Serves both to check --mode while parsing and to look the pass up later, so a mode that is
// accepted has an entry here.
const std::map<std::string, PassMode> kPassModes{{"depth", PassMode::InvertedDepth},
                                                 {"outline", PassMode::GeometryOutline},
                                                 {"composite", PassMode::CompositeOutline}};

// All subcommands share this, and each reads only the members that its own options fill.
struct Arguments {
    std::string level;
    // Empty means that the exporter's default path is used. The commands without a default declare
    // --out as required and dereference this without a check.
    std::optional<std::filesystem::path> out;
    bool terrain = false;
    std::string mode;
    Vec2i size = EngineOptions().screenSize;
};

void ExportBundle(const Arguments& arguments) {
    const OpenLevel level(arguments.level);
    Dorvan::TerrainGLBExporter& exporter = level.Exporter();
    // The flag can only switch the surface on; without it the level's own setting stands.
    if (arguments.terrain) exporter.includeTerrainSurfaceInGlb = true;
    // The exporter reports failure by returning false, which is turned into an exception so that
    // the command fails too.
    if (!exporter.ExportTerrainBundle(arguments.out.value_or(exporter.GetDefaultBundlePath()))) {
        throw std::runtime_error("no bundle was written");
    }
}

void ExportGlb(const Arguments& arguments) {
    const OpenLevel level(arguments.level);
    Dorvan::TerrainGLBExporter& exporter = level.Exporter();
    if (!exporter.ExportTerrainGLB(arguments.out.value_or(exporter.GetDefaultOutputPath()))) {
        throw std::runtime_error("no GLB was written");
    }
}

void Capture(const Arguments& arguments) {
    // The size has to be given when the level is opened, since the engine's screen is created with
    // it and the picture takes the camera's pixel size.
    OpenLevel level(arguments.level, arguments.size);
    Files::WriteAtomically(*arguments.out, level.Capture(kPassModes.at(arguments.mode)).EncodePng());
}

void RecordStates(const Arguments& arguments) {
    Log::SetPrintThreshold(Log::Severity::Warning);
    Files::WriteAtomically(*arguments.out, RecordPipelineStates());
}

void WriteSounds(const Arguments& arguments) {
    WriteSoundFiles(*arguments.out);
}

using Commands = std::map<const CLI::App*, void (*)(const Arguments&)>;

// Returns the function for each subcommand, keyed by its pointer. The app owns the subcommands, so
// the map is of use only while the app lives.
Commands AddCommands(CLI::App& app, Arguments& arguments) {
    const auto addLevelCommand = [&](const std::string& name, const std::string& description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("--level", arguments.level, "The level's scene name")->type_name("SCENE")->required();
        return command;
    };
    const auto addOut = [&](CLI::App* command, const std::string& typeName, const std::string& description) {
        // This runs during parsing, after AddCommands has returned, so it captures the arguments
        // by name and nothing local to this function. They must outlive the parsing.
        const auto store = [&arguments](const std::string& path) { arguments.out = path; };
        return command->add_option_function<std::string>("--out", store, description)->type_name(typeName);
    };

    // The exporter's commands, which a component's menu would offer if there were an editor.
    CLI::App* bundle = addLevelCommand("export", "Writes a level's bundle: a GLB, four images and a description");
    addOut(bundle, "DIR", "The bundle's folder; by default ~/Desktop/TerrainExports/SCENE");
    bundle->add_flag("--terrain", arguments.terrain, "Puts the terrain's surface into the GLB");

    CLI::App* glb = addLevelCommand("export-glb", "Writes the GLB alone, with the terrain's surface");
    addOut(glb, "FILE", "By default mesh.glb in the bundle's folder");

    CLI::App* capture = addLevelCommand("capture", "Writes the depth or the outlines that a level's camera sees");
    // The check rejects an unknown mode while parsing, before a level is opened.
    capture->add_option("--mode", arguments.mode, "The pass")->check(CLI::IsMember(kPassModes))->required();
    addOut(capture, "FILE", "The PNG file")->required();
    CommandLine::AddSizeOption(*capture, arguments.size, "The size of the picture");

    CLI::App* record = app.add_subcommand("record-states", "Plays every level and records its pipeline states");
    addOut(record, "FILE", "The collection, for the boot loader to warm up")->required();

    CLI::App* sounds = app.add_subcommand("sounds", "Writes every clip as a WAV file, named after the clip");
    addOut(sounds, "DIR", "The folder")->required();

    // Exactly one subcommand must be given, which is what lets main take the front of the list.
    app.require_subcommand(1);
    // A new subcommand needs an entry here as well, or the lookup in main throws when it is
    // chosen.
    return {
        {bundle, ExportBundle}, {glb, ExportGlb}, {capture, Capture}, {record, RecordStates}, {sounds, WriteSounds}};
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;

    Arguments arguments;
    CLI::App app("Vantrel's authoring commands. They need no display, and leave the player's save alone.",
                 "vantrel-tool");
    const Commands commands = AddCommands(app, arguments);

    return CommandLine::Run(app, argc, argv, [&] {
        // The engine logs what a component throws and carries on, which may leave the result incomplete.
        bool failed = false;
        // Listening starts before the command, which creates its engine, and ends with this scope.
        // The handler only sets a flag, so the command runs to its end and later errors are logged
        // too.
        const Subscription errors = Log::OnMessage().Listen(
            [&](Log::Severity severity, std::string_view) { failed |= severity == Log::Severity::Error; });
        commands.at(app.get_subcommands().front())(arguments);
        // By now the output may already have been written; the exception marks it as unreliable
        // but does not remove it. If the command itself throws, this line is not reached.
        if (failed) throw std::runtime_error("errors were logged; do not rely on the result");
    });
}
