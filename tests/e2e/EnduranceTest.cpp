// Long play leaves nothing behind, and no file on disk keeps the game from starting.
#include <fstream>

#include "e2e/GameTest.h"
#include "rendering/scenery/Bird.h"
#include "support/FullDisk.h"

namespace vantrel {
namespace {

class EnduranceTest : public GameTest {
protected:
    EnduranceTest() { options.framesPerSecond = 20; }

    /// Once the shop has settled and the sounds of the last run have gone.
    std::map<std::string, int> LiveObjects() {
        StepSeconds(3);
        std::map<std::string, int> counts = ObjectTable::CountByType();
        // A flock has another number of birds at every start.
        for (const auto& bird : SceneManager::FindAll<Bird>()) {
            for (const SceneObject* object : bird->object().Subtree()) {
                --counts[TypeName(typeid(*object))];
                --counts[TypeName(typeid(object->transform()))];
                for (const auto& component : object->Components()) --counts[TypeName(typeid(*component.Get()))];
            }
        }
        std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
        return counts;
    }

    void FailAndRetry() {
        Launch();
        StepSeconds(1);
        Observe(game->PressKey(Key::F));
        Continue();
    }

    void CompleteALap() {
        const int64_t universe = Player("universeIndex");
        while (Player("universeIndex") < universe + 2) {
            Launch();
            Observe(game->PressKey(Key::L));
            Continue();
        }
    }
};

TEST_F(EnduranceTest, RetriesLeaveNoObjectBehind) {
    Boot({{"bestLevelDistance", 300}});
    FailAndRetry();
    const auto before = LiveObjects();
    for (int retry = 0; retry < 5; ++retry) FailAndRetry();
    EXPECT_EQ(LiveObjects(), before);
}

TEST_F(EnduranceTest, ASecondLapOfAllLevelsLeavesNoObjectBehind) {
    Boot();
    CompleteALap();
    const auto before = LiveObjects();
    CompleteALap();
    EXPECT_EQ(LiveObjects(), before);
}

TEST_F(EnduranceTest, TruncatedGarbledAndExtremeFilesAllBootToAPlayableShop) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {R"({"soundsOn": true, "levelIndex": 1, "coin)", R"({"launchNum": 3, "ADS)"},
        {std::string("\0\xFF\xFE{[", 5), "[1, 2]"},
        {R"({"levelIndex": -1, "universeIndex": 2147483647, "coinCount": 1e300, "bestLevelDistance": 1e60,
             "carUpgradeCount": "many", "currentLevelCarUpgradeCount": -7, "hapticOn": null})",
         R"({"launchNum": "x", "ADS60": 1e99, "ROCKETS": {}})"},
        {R"({"levelIndex": 1000000000, "universeIndex": 1000000000, "coinCount": 9223372036854775807,
             "carUpgradeCount": 1000000000, "currentLevelCarUpgradeCount": 1000000000,
             "slingshotUpgradeCount": 1000000000, "currentLevelSlingshotUpgradeCount": 1000000000,
             "incomeUpgradeCount": 1000000000, "currentLevelIncomeUpgradeCount": 1000000000,
             "rocketUpgradeCount": 1000000000, "currentLevelRocketUpgradeCount": 1000000000,
             "levelAttemptCount": 1000000000, "bestLevelDistance": 3e38, "bestLevelFlagPoleX": -3e38})",
         R"({"launchNum": 2147483647, "PERSISTENT_FLAGPOLE": 1})"},
    };
    toleratedProblems = {"[ApplicationData]", "[Preferences]"};
    for (const auto& [save, preferences] : files) {
        SCOPED_TRACE(save);
        Quit();
        std::ofstream(dataFolder.Path() / "playerData.json") << save;
        std::ofstream(dataFolder.Path() / "preferences.json") << preferences;
        Restart();
        Tap("UpgradeScreen/Car");
        FailAndRetry();
        EXPECT_TRUE(CanPress("UpgradeScreen/Play"));
    }
}

TEST_F(EnduranceTest, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
    Boot({{"coinCount", 100}});
    toleratedProblems = {"not saved", "Not saved"};
    {
        const FullDisk fullDisk(10);
        Tap("UpgradeScreen/Car");
        FailAndRetry();
        EXPECT_EQ(Player("carUpgradeCount"), 1);
        EXPECT_EQ(Json::parse(std::ifstream(dataFolder.Path() / "playerData.json"))["coinCount"], 100);
    }
    Restart();
    EXPECT_EQ(Player("carUpgradeCount"), 1);
}

}  // namespace
}  // namespace vantrel
