// Long play leaves nothing behind, and no file on disk keeps the game from starting.
#include <cstdlib>
#include <fstream>

#include "e2e/GameTest.h"
#include "rendering/scenery/Bird.h"
#include "support/FullDisk.h"
#include "support/HeapInUse.h"

namespace vantrel {
namespace {

/// What a long session may add to the heap: caches that fill up on demand, and the allocator's own slack.
constexpr double kAllowedGrowthMegabytes = 10;

class EnduranceTest : public GameTest {
protected:
    EnduranceTest() {
        options.framesPerSecond = 20;
        // Each of the software renderer's threads keeps buffers as large as the scenes that it happened to be given,
        // which makes the heap differ by several megabytes from run to run. With one, it is the same at the same state.
        setenv("LP_NUM_THREADS", "0", 1);
    }
    ~EnduranceTest() override { unsetenv("LP_NUM_THREADS"); }

    /// The live objects and the heap in use, once the shop has settled and the sounds of the last run have gone.
    struct Census {
        std::map<std::string, int> objects;
        double heapMegabytes = 0;
    };

    Census TakeCensus() {
        StepSeconds(3);
        return {LiveObjects(), static_cast<double>(HeapInUse()) / kMegabytes};
    }

    static void ExpectNothingLeftBehind(const Census& before, const Census& after) {
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_LE(after.heapMegabytes - before.heapMegabytes, kAllowedGrowthMegabytes)
            << "from " << before.heapMegabytes << " MB";
        fmt::print("The heap in use went from {:.1f} MB to {:.1f} MB.\n", before.heapMegabytes, after.heapMegabytes);
    }

    static std::map<std::string, int> LiveObjects() {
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

TEST_F(EnduranceTest, AHundredRetriesLeaveNothingBehind) {
    Boot({{"bestLevelDistance", 300}});
    FailAndRetry();
    const Census before = TakeCensus();
    for (int retry = 0; retry < 100; ++retry) FailAndRetry();
    ExpectNothingLeftBehind(before, TakeCensus());
}

TEST_F(EnduranceTest, ASecondLapOfAllLevelsLeavesNothingBehind) {
    Boot();
    CompleteALap();
    const Census before = TakeCensus();
    CompleteALap();
    ExpectNothingLeftBehind(before, TakeCensus());
}

TEST_F(EnduranceTest, TruncatedGarbledAndExtremeFilesAllBootToAPlayableShop) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<std::pair<std::string, std::string>> files = {
        {"", ""},
        {R"({"soundsOn": true, "levelIndex": 1, "coin)", R"({"launchNum": 3, "ADS)"},
        {R"({"coinCount": )" + deep + "}", R"({"ROCKETS": )" + deep + "}"},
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
