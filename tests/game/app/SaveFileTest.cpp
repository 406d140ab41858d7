/*
 * Checks how the player record travels between memory and its JSON file, including damaged,
 * unreadable and half-written files. Saving hands the text to a writer, so a test waits for the
 * write before it looks at the file, and steps a frame before it expects a failure in the problem
 * log. Loading replaces the record in memory, except where a newer one has not reached the file.
 * The last test forks a child and kills it at each step of a save, then loads in the parent what
 * the child left.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "game/app/ApplicationManager.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace vantrel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class SaveFileTest : public EngineTest {
protected:
    // Looked up at each call, so no test holds a reference across Restart().
    static ApplicationData& Data() { return *ApplicationManager::appData(); }

    // Puts the text in place directly, without going through the record's own save, so it can be
    // something the game would never write.
    PlayerData LoadFrom(std::string_view text) {
        Files::WriteAtomically(file, text);
        Data().LoadPlayerData();
        return Data().playerData;
    }

    // The restart comes first so that the result has to come from the file and not from the record
    // still in memory.
    PlayerData LoadAfterRestart() {
        Restart();
        Data().LoadPlayerData();
        return Data().playerData;
    }

    /// Saves, waits for the writer and logs its failure; returns whether the file holds the record.
    bool Save() {
        Data().SavePlayerData();
        const bool written = Files::WaitForWrite(file);
        Step();
        return written;
    }

    std::string Saved() const {
        Files::WaitForWrite(file);
        return Files::Read(file);
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path file = dataFolder.Path() / "playerData.json";
};

TEST_F(SaveFileTest, TheFirstStartWritesEveryKeyInOrder) {
    // With no file present the load itself writes the defaults; no save is asked for. The whole
    // text is compared, so a new, renamed or moved member has to be changed here too.
    Data().LoadPlayerData();
    EXPECT_EQ(Saved(), R"({
  "soundsOn": true,
  "hapticOn": true,
  "levelIndex": 0,
  "universeIndex": 0,
  "coinCount": 0,
  "carUpgradeCount": 0,
  "currentLevelCarUpgradeCount": 0,
  "slingshotUpgradeCount": 0,
  "currentLevelSlingshotUpgradeCount": 0,
  "incomeUpgradeCount": 0,
  "currentLevelIncomeUpgradeCount": 0,
  "levelAttemptCount": 0,
  "bestLevelDistance": 0.0,
  "bestLevelFlagPoleX": 0.0,
  "rocketUpgradeCount": 0,
  "currentLevelRocketUpgradeCount": 0,
  "hasShownRateBox": false
})");
}

TEST_F(SaveFileTest, ARecordComesBackExactlyUntilItIsCleared) {
    // INT64_MAX would come back one higher if it passed through a double, and the floats come back
    // equal only if enough digits are written.
    const PlayerData record{
        .soundsOn = false, .coinCount = INT64_MAX, .bestLevelDistance = 123.456f, .bestLevelFlagPoleX = -1e-5f};
    Data().playerData = record;
    EXPECT_TRUE(Save());
    EXPECT_EQ(LoadAfterRestart(), record);

    // Clearing writes the defaults over the old record by itself and does not delete the file.
    Data().ClearPlayerData();
    EXPECT_TRUE(Files::WaitForWrite(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(LoadAfterRestart(), PlayerData());
}

TEST_F(SaveFileTest, AbsentKeysTakeDefaultsAndUnknownOnesAreDropped) {
    // Left in memory to show that a load starts from the defaults: the text below has no
    // universeIndex, so the 5 must not survive.
    Data().playerData.universeIndex = 5;
    EXPECT_EQ(LoadFrom(R"({"levelIndex": 2, "gems": 9})"), PlayerData{.levelIndex = 2});
    EXPECT_TRUE(Save());
    EXPECT_THAT(Files::Read(file), Not(HasSubstr("gems")));
}

TEST_F(SaveFileTest, ABadMemberTakesItsDefaultAndTheOthersAreKept) {
    // Each value is just outside what its member takes: 2147483648 and 9223372036854775808 are one
    // past the largest 32-bit and 64-bit integers, 1e39 is too large for a float, and a level or a
    // distance cannot be negative. The rest have the wrong JSON type.
    const std::pair<const char*, const char*> cases[] = {
        {"levelIndex", "-1"},          {"levelIndex", "2147483648"},
        {"levelIndex", "1.5"},         {"coinCount", "9223372036854775808"},
        {"coinCount", "\"7\""},        {"soundsOn", "0"},
        {"hapticOn", "null"},          {"bestLevelDistance", "1e39"},
        {"bestLevelDistance", "-3.0"},
    };
    for (const auto& [key, value] : cases) {
        // Doubled braces stand for single ones, which gives {"levelIndex": -1, "carUpgradeCount":
        // 4} for the first case. The 4 shows that the good member is kept.
        EXPECT_EQ(LoadFrom(fmt::format(R"({{"{}": {}, "carUpgradeCount": 4}})", key, value)),
                  PlayerData{.carUpgradeCount = 4})
            << key << value;
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(key)));
    }
}

TEST_F(SaveFileTest, AFileThatIsNoRecordIsKeptBesideANewOneAndNoneReplacesAnother) {
    // Well-formed JSON, but nested 200000 deep, which would exhaust the stack of a parser that
    // calls itself for each level.
    const std::string deep = R"({"a": )" + std::string(200000, '[') + std::string(200000, ']') + R"(, "b": 1})";
    const std::vector<std::string> texts = {"", "null", "[1]", R"({"coinCount": 5)", deep};
    for (size_t i = 0; i < texts.size(); ++i) {
        // The first copy has no number and the next ones count from 2, so the five texts end in
        // .corrupt, .corrupt.2 and so on up to .corrupt.5.
        const std::string kept = "playerData.json.corrupt" + (i == 0 ? "" : "." + std::to_string(i + 1));
        Restart();
        EXPECT_EQ(LoadFrom(texts[i]), PlayerData());
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(kept)));
        EXPECT_EQ(Files::Read(dataFolder.Path() / kept), texts[i]);
        EXPECT_THAT(Saved(), HasSubstr("\"coinCount\": 0"));
    }
    // With every name taken, the sixth stays where it is and is not written over.
    Restart();
    EXPECT_EQ(LoadFrom("[6]"), PlayerData());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("names for damaged copies are taken")));
    Data().SavePlayerData();
    EXPECT_EQ(Saved(), "[6]");
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string kept = "playerData.json.corrupt" + (i == 0 ? "" : "." + std::to_string(i + 1));
        EXPECT_EQ(Files::Read(dataFolder.Path() / kept), texts[i]);
    }
}

// The file may hold all the progress there is: a game that cannot read it goes on without replacing it, until the
// player makes progress of their own.
TEST_F(SaveFileTest, AFileThatCannotBeReadIsLeftAloneUntilThereIsProgressToSave) {
    namespace fs = std::filesystem;
    // Opening the pipe could wait forever for a writer, and /dev/zero has no end. The last file
    // begins with a good record but is over 2 MiB long because of its trailing spaces.
    const std::function<void()> spoilers[] = {
        [&] { fs::create_directory(file); },
        [&] { mkfifo(file.c_str(), 0600); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { Files::WriteAtomically(file, R"({"coinCount": 10})" + std::string(2 << 20, ' ')); },
    };
    for (const auto& spoil : spoilers) {
        fs::remove_all(file);
        spoil();
        const auto there = [&] {
            // symlink_status() looks at the link itself, so replacing the link with a plain file
            // shows up as a change of type. The size is asked for regular files alone.
            return std::pair(fs::symlink_status(file).type(), fs::is_regular_file(file) ? fs::file_size(file) : 0);
        };
        const auto before = there();
        Restart();
        Data().LoadPlayerData();
        EXPECT_EQ(Data().playerData, PlayerData());
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(file.string())));
        // The record still equals the defaults, so this save must leave whatever stands at the
        // path untouched.
        Data().SavePlayerData();
        EXPECT_EQ(there(), before);

        Data().playerData.coinCount = 1;
        // The writer finishes with a rename, which can take the place of a pipe, a link or a file
        // but not of a directory.
        const bool replaceable = before.first != fs::file_type::directory;
        EXPECT_EQ(Save(), replaceable);
        EXPECT_EQ(TakeProblems().size(), replaceable ? 0u : 1u);
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheNewerRecord) {
    const std::string before = R"({"coinCount": 10})";
    LoadFrom(before);
    Data().playerData.coinCount = 20;
    {
        // The record's text is longer than 100 bytes, so the write breaks off part way. The limit
        // ends with this block, and the later save succeeds.
        const FullDisk full(100);
        EXPECT_FALSE(Save());
    }
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("playerData.json was not saved")));
    EXPECT_EQ(Files::Read(file), before);

    // The file still says 10, but the 20 in memory never reached it, so loading must not go back
    // to the older value.
    Data().LoadPlayerData();
    EXPECT_EQ(Data().playerData.coinCount, 20);

    EXPECT_TRUE(Save());
    // After a successful save the file is up to date again, and the same load now drops the
    // unsaved 30.
    Data().playerData.coinCount = 30;
    Data().LoadPlayerData();
    EXPECT_EQ(Data().playerData.coinCount, 20);
}

// Killed before any step of the writer, in the middle of a write, or once it is done, the file is old or new, whole.
TEST_F(SaveFileTest, SurvivesBeingKilledAtAnyMomentOfASave) {
    using Files::Step;
    for (const std::optional<Step> killed : std::initializer_list<std::optional<Step>>{
             Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder, std::nullopt}) {
        for (const bool midWrite : {false, true}) {
            // Breaking off in mid-write has a meaning for the Write step alone, which makes seven
            // runs in all.
            if (midWrite && killed != Step::Write) continue;
            LoadFrom(R"({"coinCount": 10})");
            Files::Unwritten();
            const pid_t child = fork();
            if (child == 0) {
                const FullDisk full(midWrite ? 100 : RLIM_INFINITY);
                // Passing the size limit raises SIGXFSZ. Turning it into SIGKILL ends the child
                // with part of the text already in the temporary file.
                std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
                Files::ObserveSteps([killed, midWrite](Step step, const std::filesystem::path&) {
                    if (step == killed && !midWrite) std::raise(SIGKILL);
                    return 0;
                });
                Data().playerData.coinCount = 20;
                Data().SavePlayerData();
                Files::WaitForWrite(file);
                // The child must not return into the test runner, so it kills itself even when the
                // save has finished. The parent relies on this when it asserts death by a signal.
                std::raise(SIGKILL);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            // The rename is the moment the new record takes effect: a kill before it leaves 10,
            // one before the folder sync or after the whole save leaves 20.
            const int64_t expected = killed == Step::SyncFolder || !killed ? 20 : 10;
            EXPECT_EQ(LoadAfterRestart().coinCount, expected) << static_cast<int>(killed.value_or(Step::Create));
            // The next copy to hold the folder removes the temporary file that the killed one left.
            EXPECT_THAT(FileNames(), Each(Not(EndsWith(".tmp"))));
            // Whatever the killed child left behind must not block the next save.
            EXPECT_TRUE(Save());
        }
    }
}

}  // namespace
}  // namespace vantrel
