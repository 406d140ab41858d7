/// `vantrel-tool` on the real levels and clips, and the recording that it makes for the boot loader.
#include <cstring>

#include "content/sounds/Recipes.h"
#include "e2e/GameTest.h"
#include "e2e/ShellProcess.h"
#include "engine/core/Owned.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "support/ExportedFiles.h"

namespace vantrel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class ToolTest : public GameTest {
protected:
    /// Runs the tool in an empty home folder, and returns its exit status.
    int RunTool(std::string_view arguments) {
        // The arguments go to the shell unquoted, so it splits them into words and turns '' into
        // an empty one. `env -C` makes relative output paths land in the home folder.
        // XDG_DATA_HOME is unset because it would send the player's data elsewhere than below
        // HOME, where a test looks for it. The printed output is kept outside the home folder,
        // which thus holds only what the tool writes.
        ShellProcess tool(fmt::format("env -C '{0}' -u DISPLAY -u XDG_DATA_HOME HOME='{0}' '{1}/vantrel-tool' {2}",
                                      home.Path().string(), VANTREL_PROGRAMS_FOLDER, arguments),
                          dataFolder.Path() / "output");
        const int status = tool.Wait();
        output = tool.Output();
        return status;
    }

    // Lasts for a whole test, so later runs of the tool in that test find the files of earlier
    // ones.
    TemporaryFolder home;
    // What the latest run printed; each run replaces it.
    std::string output;
};

TEST_F(ToolTest, EveryLevelExportsItsRoadFacingUp) {
    const std::vector<LevelEntry> levels = ListLevels();
    Quit();
    for (const LevelEntry& level : levels) {
        SCOPED_TRACE(level.name);
        ASSERT_EQ(RunTool("export --terrain --level " + level.name), 0) << output;
        const fs::path bundle = home.Path() / "Desktop/TerrainExports" / level.name;
        EXPECT_EQ(output, "Exported terrain bundle to: " + bundle.string() + "\n");

        const GlbFile glb(Files::Read(bundle / "mesh.glb"));
        EXPECT_THAT(glb.NodeNames(), IsSupersetOf({"Road", "StartGantry", "FinishArch"}));
        // Objects go by what they show, not by the colours and sizes that tell their meshes apart.
        EXPECT_THAT(glb.NodeNames(), Each(Not(ContainsRegex("[./]"))));
        const Bounds road = Bounds::Around(glb.Vectors("Road"));
        EXPECT_TRUE(road.Contains(kZero));
        EXPECT_LT(road.Min().z, Bounds::Around(glb.Vectors("FinishArch")).Min().z);
        const tinygltf::Primitive& tarmac = glb.Primitive("Road", 1);
        EXPECT_EQ(tarmac.extras.Get("runtimeMaterialTag").Get<std::string>(), "road");
        // A triangle wound the wrong way round would have a normal with a negative y.
        for (const Vec3& face : glb.FaceNormals(tarmac)) ASSERT_GT(face.y, 0);

        const Json metadata = JsonHelper::Parse(Files::Read(bundle / "metadata.json"));
        EXPECT_EQ(metadata["originName"], "Slingshot");
        // Only Coast and Meadow are required to have water; any other level passes whatever its
        // list holds.
        EXPECT_TRUE((level.name != "Coast" && level.name != "Meadow") || !metadata["waterPlanes"].empty());
    }
    EXPECT_FALSE(fs::exists(home.Path() / ".local")) << "The player's data folder was touched.";
}

TEST_F(ToolTest, TheGlbAloneHasTheTerrainAndACaptureShowsTheRoadBelowTheSky) {
    // The folder "new" does not exist yet, so the tool has to create it.
    ASSERT_EQ(RunTool("export-glb --level Meadow --out new/meadow.glb"), 0) << output;
    EXPECT_THAT(GlbFile(Files::Read(home.Path() / "new/meadow.glb")).NodeNames(), IsSupersetOf({"Ground", "Road"}));

    ASSERT_EQ(RunTool("capture --level Meadow --mode depth --size 90x160 --out depth.png"), 0) << output;
    const PngFile depth(home.Path() / "depth.png");
    ASSERT_EQ(depth.size, Vec2i(90, 160));
    // Down the middle column the values must fall strictly from row 0 through row 70 to row 159,
    // so a picture of a single shade fails.
    EXPECT_GT(depth.At(45, 0, 0), depth.At(45, 70, 0));
    EXPECT_GT(depth.At(45, 70, 0), depth.At(45, 159, 0));
}

TEST_F(ToolTest, TheSoundsAreWrittenAsTheGameMakesThem) {
    // 12 bytes for the RIFF start, 26 for the format chunk, 12 for the fact chunk and 8 for the
    // start of the data chunk make 58.
    constexpr size_t kHeader = 58;  ///< bytes before the samples, with the float format's fact chunk
    ASSERT_EQ(RunTool("sounds --out clips"), 0) << output;
    const Synth::Recipe& recipe = Synth::AmbienceRecipes().front();
    const std::string wave = Files::Read(home.Path() / "clips" / (std::string(recipe.name) + ".wav"));
    const std::vector<float> samples = recipe.Render();
    ASSERT_EQ(wave.size(), kHeader + samples.size() * sizeof(float));
    // Leaves out bytes 4 to 7, which hold a length that depends on the clip.
    EXPECT_EQ(wave.substr(0, 4) + wave.substr(8, 8), "RIFFWAVEfmt ");
    EXPECT_EQ(wave.substr(kHeader - 8, 4), "data");
    // Compares the bytes, so the samples must match exactly and not just closely.
    EXPECT_EQ(std::memcmp(wave.data() + kHeader, samples.data(), samples.size() * sizeof(float)), 0);
    EXPECT_TRUE(fs::exists(home.Path() / "clips/power up shorter.wav"));
}

TEST_F(ToolTest, BadInputIsExplainedAndFails) {
    // A plain file stands where some of the commands below need a folder, so nothing can be
    // created beneath it.
    Files::WriteAtomically(home.Path() / "file", "in the way");
    const std::map<std::string, std::string> explanations = {
        {"", "subcommand"},
        {"bogus", "there is no command 'bogus'; the commands are export, export-glb, capture, record-states"},
        {"export --level Moon", "there is no level 'Moon'; the levels are Meadow, "},
        {"export --level Meadow --out file/bundle", "cannot create the folder file/bundle"},
        {"export --level Meadow --out ''", "Terrain export bundle path is empty."},
        {"export-glb --level Meadow --out ''", "Terrain GLB export path is empty."},
        {"capture --level Meadow --mode colour --out a.png", "colour"},
        {"capture --level Meadow --mode outline --out missing/a.png", "missing/a.png"},
        {"sounds --out file/clips", "file/clips"}};
    for (const auto& [arguments, explanation] : explanations) {
        // A tool killed by a signal gives -1, so a crash fails here and does not pass for a
        // refusal.
        EXPECT_GT(RunTool(arguments), 0) << arguments;
        EXPECT_THAT(output, HasSubstr(explanation));
    }
}

TEST_F(ToolTest, TheBootDrawsWithTheRecordedStatesBeforeTheLevelIsEntered) {
    // Starts the game directly, without `Boot`, so that the trace is running before the first
    // frame is drawn.
    game.emplace(options);
    const auto drawn = CreateOwned<PipelineStateCollection>();
    drawn->BeginTrace();
    Step();
    // Stops as soon as the boot scene is left, so the states found below were used by then and did
    // not wait for play in the level.
    WaitUntil("the level", [&] { return state["scene"] != "Boot"; });
    EXPECT_THAT(drawn->Serialize(), AllOf(HasSubstr("Particles/"), HasSubstr("Water/"), HasSubstr("_POP")));
}

}  // namespace
}  // namespace vantrel
