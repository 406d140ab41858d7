/// The two executables, started as a user would start them.
#include <chrono>
#include <csignal>
#include <limits>
#include <sstream>
#include <thread>

#include "e2e/GameTest.h"
#include "e2e/ShellProcess.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "game/app/PlayerDataDescription.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::UnorderedElementsAre;

class ProgramsTest : public GameTest {
protected:
    /// The command that starts a program on a data folder of its own, with nothing to show a window on.
    std::string Command(std::string_view program, std::string_view arguments, std::string_view environment = "") const {
        return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} '{}/{}' --data-dir '{}' {}", environment,
                           VANTREL_PROGRAMS_FOLDER, program, saves.string(), arguments);
    }

    /// Repeats `attempt` until the process has printed `text`. Real time is involved, so the patience is great.
    static bool Await(
        const ShellProcess& process, std::string_view text, const std::function<void()>& attempt = [] {}) {
        const auto deadline = std::chrono::steady_clock::now() + 240s;
        while (process.Output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            attempt();
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    /// The xdotool steps that tap to play, pull the car and let go of it below the window. The driver finds the places.
    std::string RehearseLaunch() {
        Boot();
        const int height = options.screenSize.y;
        const auto moveTo = [&](Vec2 point) {
            return fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x, height - point.y);
        };
        const Vec2 play = Tap("UpgradeScreen/Play");
        StepSeconds(1.5f);
        const Vec2 car(state["car"]["screen"][0].get<float>(), state["car"]["screen"][1].get<float>());
        Quit();
        return fmt::format(
            "{} click 1 sleep 1.5 {} mousedown 1 sleep 0.3 {} sleep 0.3 {} sleep 0.7 mouseup 1 sleep 0.5", moveTo(play),
            moveTo(car), moveTo({car.x, 5}), moveTo({car.x, -30}));
    }

    /// The answers that the driver has printed whole.
    static std::vector<Json> Answers(const ShellProcess& driver) {
        std::istringstream output(driver.Output());
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line) && !output.eof();) answers.push_back(JsonHelper::Parse(line));
        return answers;
    }

    /// Starts a display server of its own, and returns the setting that puts a window on it.
    std::string StartDisplay() {
        const ShellProcess& server = display.emplace(
            "sh -c 'exec Xvfb -displayfd 1 -noreset -screen 0 800x700x24 2>/dev/null'", scratch.Path() / "server");
        EXPECT_TRUE(Await(server, "\n"));
        return fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    }

    TemporaryFolder scratch;
    std::filesystem::path saves = scratch.Path() / "saves";
    std::optional<ShellProcess> display;
};

TEST_F(ProgramsTest, TheMouseLaunchesTheCarInARealWindowAndASignalSaves) {
    options.screenSize = {270, 480};
    const std::string gesture = RehearseLaunch();

    const std::string display = StartDisplay();
    const auto xdotool = [&](const std::string& steps) {
        ShellProcess(fmt::format("env {} xdotool search --name ^Vantrel$ {}", display, steps),
                     scratch.Path() / "xdotool")
            .Wait();
    };

    ShellProcess window(Command("vantrel", "--size 270x480", display + " ALSOFT_DRIVERS=null"),
                        scratch.Path() / "game");
    ASSERT_TRUE(Await(window, "progression start level0")) << window.Output();
    ASSERT_TRUE(Await(window, "progression start 1\n", [&] { xdotool(gesture); })) << window.Output();
    xdotool("windowsize %1 500 300 sleep 0.5");

    std::filesystem::remove(saves / "playerData.json");
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait(), 0);
    // This game runs by the wall clock, so on a busy machine its start-up may warn of time-outs.
    EXPECT_THAT(window.Output(), Not(HasSubstr("error:")));
    // Beside the save and the preferences, a development build leaves only the trace of its pipeline states.
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) written.push_back(entry.path().filename());
    std::vector<std::string> expected = {"playerData.json", "preferences.json"};
    if (Application::IsDevelopmentBuild()) expected.emplace_back("Android_OpenGLES3.graphicsstate");
    EXPECT_THAT(written, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(JsonHelper::Parse(Files::Read(saves / "preferences.json"))["launchNum"], 1);
}

TEST_F(ProgramsTest, AQuitWithAFailedSaveFailsAndSaysWhatWasNotSaved) {
    std::filesystem::create_directories(saves / "preferences.json");
    ShellProcess game(Command("vantrel", "--size 270x480", StartDisplay() + " ALSOFT_DRIVERS=null"),
                      scratch.Path() / "game");
    ASSERT_TRUE(Await(game, "progression start level0")) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 1);
    const std::string file = (saves / "preferences.json").string();
    EXPECT_THAT(game.Output(), HasSubstr("error: [Files] " + file + " was not saved: it could not be read"));
    EXPECT_THAT(game.Output(), HasSubstr("vantrel: quit without saving " + file + ";"));
    EXPECT_TRUE(std::filesystem::exists(saves / "playerData.json"));
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameDataFolderIsTurnedAwayAndChangesNothing) {
    Boot({{"coinCount", 100}});
    Tap("UpgradeScreen/Car");
    for (const char* program : {"vantrel", "vantrel-playtest"}) {
        ShellProcess second(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}/{}' --data-dir '{}' </dev/null",
                                        VANTREL_PROGRAMS_FOLDER, program, dataFolder.Path().string()),
                            scratch.Path() / "second");
        EXPECT_EQ(second.Wait(), 1) << program;
        EXPECT_THAT(second.Output(),
                    HasSubstr(fmt::format("{}: {} is in use by another copy", program, dataFolder.Path().string())));
    }
    Restart();
    EXPECT_EQ(Player("carUpgradeCount"), 1);
}

TEST_F(ProgramsTest, WhatKeepsTheGameFromStartingIsOneLine) {
    const auto expectRefusal = [&](std::string_view arguments, const std::string& reason) {
        ShellProcess program(Command("vantrel", arguments, "-u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99"),
                             scratch.Path() / "game");
        EXPECT_GT(program.Wait(), 0);
        EXPECT_THAT(program.Output(), MatchesRegex("vantrel: [^\n]*" + reason + "[^\n]*\n"));
    };
    expectRefusal("--turbo", "--turbo");
    expectRefusal("--size 0x5", "0x5");
    expectRefusal("", "no display");
    std::filesystem::remove(saves);
    Files::WriteAtomically(saves, "a file in the folder's place");
    expectRefusal("", "data folder");
}

TEST_F(ProgramsTest, KillingTheGameAtAnyMomentKeepsItsLastSave) {
    // Every tap on the income card buys an upgrade and saves it, as long as the coins last.
    const Json save = {{"coinCount", std::numeric_limits<int64_t>::max()}};
    options.framesPerSecond = 10;
    const auto bootStart = std::chrono::steady_clock::now();
    Boot(save);
    const auto bootTime = std::chrono::steady_clock::now() - bootStart;
    const int bootFrames = state["frame"];
    const Vec2 card = Tap("UpgradeScreen/Income");
    Quit();
    const Json flags = JsonHelper::Parse(Files::Read(dataFolder.Path() / "preferences.json"));

    constexpr int kPurchases = 15;
    std::string script = fmt::format("step {}\n", bootFrames + 5);
    for (int i = 0; i < kPurchases; ++i) script += fmt::format("down {} {}\nup\n", card.x, card.y);
    const std::filesystem::path scriptFile = scratch.Path() / "script";
    Files::WriteAtomically(scriptFile, script);
    const std::string driver = fmt::format("sh -c \"exec {} 2>/dev/null\" <'{}'",
                                           Command("vantrel-playtest", "--fps 10 --no-draw"), scriptFile.string());

    std::filesystem::create_directory(saves);
    Files::WriteAtomically(saves / "playerData.json", save.dump());
    PlayerData saved = JsonHelper::FromJson<PlayerData>(save);
    RandomStream random(7);
    for (int kill = 0; kill < 6; ++kill) {
        // At any moment of the boot, or soon after the answer to a random line: while it reads, draws the flags, buys
        // or saves.
        const size_t answered = random.Range(0, 1 + 2 * kPurchases);
        const auto wait = answered == 0 ? bootTime : 30ms;
        ShellProcess program(driver, scratch.Path() / "answers");
        const auto deadline = std::chrono::steady_clock::now() + 240s;
        while (Answers(program).size() < answered) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << program.Output();
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(wait * random.Value());
        program.Signal(SIGKILL);
        program.Wait();

        // The game starts from what the last kill left. The writer may still have had the newest purchases in hand,
        // so the file holds one of the records the game answered with, or the last of them and the purchase that
        // came next: whole, and never older than what it started from.
        const std::vector<Json> answers = Answers(program);
        SCOPED_TRACE(fmt::format("killed after {} answers", answers.size()));
        std::vector<PlayerData> reached = {saved};
        for (const Json& answer : answers) reached.push_back(JsonHelper::FromJson<PlayerData>(answer["player"]));
        if (!answers.empty()) {
            EXPECT_EQ(reached[1], saved);
            PlayerData next = reached.back();
            next.coinCount -= answers.back()["prices"]["Income"].get<int64_t>();
            ++next.incomeUpgradeCount;
            ++next.currentLevelIncomeUpgradeCount;
            reached.push_back(next);
        }
        saved = JsonHelper::FromJson<PlayerData>(JsonHelper::Parse(Files::Read(saves / "playerData.json")));
        EXPECT_THAT(reached, Contains(saved));
        if (std::filesystem::exists(saves / "preferences.json")) {
            const Json preferences = JsonHelper::Parse(Files::Read(saves / "preferences.json"));
            EXPECT_TRUE(preferences.empty() || preferences == flags) << preferences;
        }
    }

    options.dataFolder = saves;
    Restart();
    EXPECT_EQ(JsonHelper::FromJson<PlayerData>(state["player"]), saved);
    Tap("UpgradeScreen/Income");
    EXPECT_EQ(Player("incomeUpgradeCount"), saved.incomeUpgradeCount + 1);
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineAndSurvivesMalformedOnes) {
    const std::filesystem::path script = scratch.Path() / "script";
    const std::filesystem::path shot = scratch.Path() / "a shot.png";
    const std::vector<std::string> malformed = {"",         "jump",   "step",       "step -1",
                                                "step 1 2", "down 1", "move nan 1", "up 1",
                                                "key 7",    "key ab", "resize 0 5", "shot /no/such/folder.png",
                                                "\xff"};
    std::string lines;
    for (const std::string& line : malformed) lines += line + '\n';
    Files::WriteAtomically(script,
                           lines + "step 3\r\ndown 1.5 -2\nup\nkey Q\nlowmem\nresize 300 200\nshot " + shot.string());

    const std::string driver = Command("vantrel-playtest", "--fps 10 --no-draw");
    ShellProcess program(fmt::format("sh -c \"{} 2>/dev/null\" <'{}'", driver, script.string()),
                         scratch.Path() / "answers");
    EXPECT_EQ(program.Wait(), 0);

    std::istringstream output(program.Output());
    std::vector<Json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(JsonHelper::Parse(line));
    ASSERT_EQ(answers.size(), malformed.size() + 7);
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i].contains("error"), i < malformed.size()) << answers[i];
    EXPECT_EQ(answers.back()["frame"], 8);
    EXPECT_NEAR(answers.back()["time"].get<double>(), 0.8, 1e-9);
    // A PNG file gives its width and its height from byte 16 on, high bytes first.
    EXPECT_EQ(Files::Read(shot).substr(16, 8), std::string("\0\0\x01\x2c\0\0\0\xc8", 8));
}

}  // namespace
}  // namespace vantrel
