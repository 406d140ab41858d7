/*
 * Drives scene loads, quitting and haptics through a booted game and checks what reaches the save
 * file, the scene and the problem log. A load first saves the record, waits in real time, switches
 * the scene and then reads the file back, so each test changes memory, file or prefab between
 * those moments and steps time past the next one. The save file is the shared state: it must be
 * read after the pending write has ended. The haptics test at the end boots nothing and needs just
 * the engine.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "game/app/HapticManager.h"
#include "game/screens/TransitionScreen.h"
#include "game/services/BootTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Begins in the level "First", without the boot's loading screen.
class ApplicationManagerTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        Boot();
        DestroyImmediate(Handle(&Quobel::QuobelKit::Instance()->object()));
        SceneManager::Load(SceneManager::BuildIndexOf("First"));
        application = ApplicationManager::Instance();
    }

    // Waits for the pending write first; a read straight after a save could still find the older
    // text.
    std::string SaveFile() const {
        Files::WaitForWrite(file);
        return Files::Read(file);
    }

    std::filesystem::path file = dataFolder.Path() / "playerData.json";

    Handle<ApplicationManager> application;
};

TEST_F(ApplicationManagerTest, ALoadSavesFirstRunsOnceInRealTimeAndDropsUnsavedChanges) {
    int changes = 0;
    const Subscription counting = ApplicationManager::OnSceneChanged.Listen([&] { ++changes; });
    // Scaled time now stands still, so a load that waited on it would never reach "Second".
    Time::SetScale(0);
    ApplicationManager::playerData().coinCount = 5;
    application->LoadScene("Second", true, false);
    // Comes while the first load is pending and must be ignored: the scene still becomes "Second"
    // and the change count stays 1.
    application->ReloadActiveScene(false);
    EXPECT_THAT(SaveFile(), HasSubstr("\"coinCount\": 5"));

    // Set after the save, so 6 exists in memory alone; the read that ends the load brings back 5.
    ApplicationManager::playerData().coinCount = 6;
    StepSeconds(0.45);
    EXPECT_EQ(Scene(), "First");
    StepSeconds(0.15);
    EXPECT_EQ(Scene(), "Second");
    StepSeconds(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ApplicationManager::playerData().coinCount, 5);
    EXPECT_FALSE(application->loadingScene);
}

// Between the save that starts a load and the read that ends it, the file may go, or be spoilt.
TEST_F(ApplicationManagerTest, ALoadKeepsTheRecordWhenTheFileIsGoneDamagedOrUnreadable) {
    namespace fs = std::filesystem;
    // The flag tells whether the record can be written again afterwards. The directory comes last
    // because it stays in the way of later saves.
    const std::tuple<std::function<void()>, const char*, bool> spoilers[] = {
        {[&] { fs::remove(file); }, "is gone", true},
        {[&] { Files::WriteAtomically(file, "{"); }, "kept as", true},
        {[&] { fs::remove(file), fs::create_directory(file); }, "Is a directory", false},
    };
    int64_t coins = 5;
    for (const auto& [spoil, problem, saved] : spoilers) {
        // A new number each turn (6, 7, 8) keeps a file left by the turn before from satisfying
        // the checks.
        ApplicationManager::playerData().coinCount = ++coins;
        application->ReloadActiveScene(false);
        EXPECT_THAT(SaveFile(), HasSubstr(fmt::format("\"coinCount\": {}", coins)));
        spoil();
        StepSeconds(1.5);
        EXPECT_FALSE(application->loadingScene);
        EXPECT_EQ(ApplicationManager::playerData().coinCount, coins);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(problem)));
        if (saved) {
            EXPECT_THAT(SaveFile(), HasSubstr(fmt::format("\"coinCount\": {}", coins)));
        }
    }
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(ApplicationManagerTest, TheLoadingScreenIsRevealedFromUnderTheTransition) {
    const Handle<SceneObject> curtain = SceneObject::Create<RectTransform>("Transition");
    curtain->AddComponent<CanvasGroup>();
    const auto transition =
        curtain->AddComponent<TransitionScreen>([](Viewport& screen) { screen.m_VisibleAtStart = true; });
    const auto order = [] { return Cover()->GetComponent<Canvas>()->sortingOrder; };

    // Checked at 0.6 s, 1.0 s and 1.2 s: the cover stays at order 998 until the transition has
    // gone, and has moved up to 1001 once "Second" is there.
    application->LoadScene("Second", false, true);
    StepSeconds(0.6);
    EXPECT_EQ(order(), 998);
    EXPECT_TRUE(transition->IsShow());
    StepSeconds(0.4);
    EXPECT_EQ(order(), 998);
    EXPECT_FALSE(transition->IsShow());
    EXPECT_EQ(Scene(), "First");
    StepSeconds(0.2);
    EXPECT_EQ(order(), 1001);
    EXPECT_EQ(Scene(), "Second");
    EXPECT_TRUE(Quobel::QuobelKit::cameFromPreload);
}

TEST_F(ApplicationManagerTest, AnUnknownSceneOrAMissingLoadingScreenBlocksNothing) {
    // The refused load must not leave the manager busy, or the next request would be ignored as
    // one made during a load.
    application->LoadScene("Nowhere", false, false);
    application->loadingScreenPrefab = nullptr;
    application->LoadScene("Second", false, true);
    StepSeconds(0.6);
    EXPECT_EQ(Scene(), "Second");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not in the scene list"), HasSubstr("no loadingScreenPrefab")));
}

TEST_F(ApplicationManagerTest, QuittingSavesThePendingRewardWithoutOverflow) {
    // Adding 40 would pass the limit by 37, so the sum has to stop at INT64_MAX instead of
    // wrapping to a negative number.
    ApplicationManager::playerData().coinCount = INT64_MAX - 3;
    ApplicationManager::pendingCoinReward = 40;
    Restart();
    EXPECT_THAT(SaveFile(), HasSubstr(fmt::format("\"coinCount\": {}", INT64_MAX)));
    EXPECT_EQ(ApplicationManager::pendingCoinReward, 0);
}

using HapticManagerTest = EngineTest;

TEST_F(HapticManagerTest, TapsNeedTheExperimentAndImpactsThePlayersSwitchToo) {
    std::vector<HapticPreset> played;
    const Subscription listening = Haptics::OnPlayed().Listen([&](HapticPreset preset) { played.push_back(preset); });
    for (const int experiment : {0, 1}) {
        Restart();
        // With 0 nothing plays. With 1 the heavy impact plays, the toggle then silences the light
        // one, and the error notification still plays because it does not heed the switch.
        Preferences::SetInt("ANDROID_HAPTICS", experiment);
        HapticManager::Impact(ImpactFeedback::Heavy);
        ApplicationManager::ToggleHaptic();
        HapticManager::Impact(ImpactFeedback::Light);
        HapticManager::Notification(NotificationFeedback::Error);
    }
    EXPECT_THAT(played, ElementsAre(HapticPreset::HeavyImpact, HapticPreset::Failure));
}

}  // namespace
}  // namespace vantrel
