#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "game/app/ApplicationManager.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFileTest : public EngineTest {
protected:
    static ApplicationData& Data() { return *ApplicationManager::appData(); }

    PlayerData LoadFrom(std::string_view text) {
        Files::WriteAtomically(file, text);
        Data().LoadPlayerData();
        return Data().playerData;
    }

    PlayerData LoadAfterRestart() {
        Restart();
        Data().LoadPlayerData();
        return Data().playerData;
    }

    std::filesystem::path file = dataFolder.Path() / "playerData.json";
};

TEST_F(SaveFileTest, TheFirstStartWritesEveryKeyInOrder) {
    Data().LoadPlayerData();
    EXPECT_EQ(Files::Read(file), R"({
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
    const PlayerData record{
        .soundsOn = false, .coinCount = INT64_MAX, .bestLevelDistance = 123.456f, .bestLevelFlagPoleX = -1e-5f};
    Data().playerData = record;
    EXPECT_TRUE(Data().SavePlayerData());
    EXPECT_EQ(LoadAfterRestart(), record);

    EXPECT_TRUE(Data().ClearPlayerData());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(LoadAfterRestart(), PlayerData());
}

TEST_F(SaveFileTest, AbsentKeysTakeDefaultsAndUnknownOnesAreDropped) {
    Data().playerData.universeIndex = 5;
    EXPECT_EQ(LoadFrom(R"({"levelIndex": 2, "gems": 9})"), PlayerData{.levelIndex = 2});
    Data().SavePlayerData();
    EXPECT_THAT(Files::Read(file), testing::Not(HasSubstr("gems")));
}

TEST_F(SaveFileTest, ABadMemberTakesItsDefaultAndTheOthersAreKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"levelIndex", "-1"},          {"levelIndex", "2147483648"},
        {"levelIndex", "1.5"},         {"coinCount", "9223372036854775808"},
        {"coinCount", "\"7\""},        {"soundsOn", "0"},
        {"hapticOn", "null"},          {"bestLevelDistance", "1e39"},
        {"bestLevelDistance", "-3.0"},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(LoadFrom(fmt::format(R"({{"{}": {}, "carUpgradeCount": 4}})", key, value)),
                  PlayerData{.carUpgradeCount = 4})
            << key << value;
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(key)));
    }
}

TEST_F(SaveFileTest, AFileThatIsNoRecordIsKeptBesideANewOne) {
    const std::string deep = R"({"a": )" + std::string(200000, '[') + std::string(200000, ']') + R"(, "b": 1})";
    for (const std::string& text : std::vector<std::string>{"", "null", "[1]", R"({"coinCount": 5)", deep}) {
        Data().playerData.coinCount = 1;
        EXPECT_EQ(LoadFrom(text), PlayerData());
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("playerData.json.corrupt")));
        EXPECT_EQ(Files::Read(dataFolder.Path() / "playerData.json.corrupt"), text);
        EXPECT_THAT(Files::Read(file), HasSubstr("\"coinCount\": 0"));
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheNewerRecord) {
    const std::string before = R"({"coinCount": 10})";
    LoadFrom(before);
    Data().playerData.coinCount = 20;
    {
        const FullDisk full(100);
        EXPECT_FALSE(Data().SavePlayerData());
    }
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(Files::Read(file), before);

    Data().LoadPlayerData();
    EXPECT_EQ(Data().playerData.coinCount, 20);

    EXPECT_TRUE(Data().SavePlayerData());
    Data().playerData.coinCount = 30;
    Data().LoadPlayerData();
    EXPECT_EQ(Data().playerData.coinCount, 20);
}

TEST_F(SaveFileTest, SurvivesBeingKilledInTheMiddleOfAWrite) {
    LoadFrom(R"({"coinCount": 10})");
    const pid_t child = fork();
    if (child == 0) {
        const FullDisk full(100);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Data().playerData.coinCount = 20;
        Data().SavePlayerData();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(LoadAfterRestart().coinCount, 10);
    EXPECT_TRUE(Data().SavePlayerData());
}

}  // namespace
}  // namespace vantrel
