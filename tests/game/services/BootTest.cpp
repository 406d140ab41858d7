/*
 * Runs the game's start from the boot scene to the first level shown, with advert services that
 * answer at once, late or never. A test writes a save or installs a service first, since Boot
 * starts everything, and then steps the clock past each deadline. The levels never report ready,
 * so the loading cover goes by its timeout.
 */
#include "game/services/BootTest.h"

#include "engine/platform/Files.h"
#include "game/services/LocalAdverts.h"

namespace vantrel {
namespace {

using Quobel::QuobelKit;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(BootTest, HoldsTheSavedLevelForThreeSecondsAndFadesEvenIfItNeverGetsReady) {
    Files::WriteAtomically(dataFolder.Path() / "playerData.json", R"({"levelIndex": 1})");
    Boot();
    // The hold, the timeout and the fade must all run on real time.
    Time::SetScale(0);
    StepSeconds(2.9);
    EXPECT_EQ(Scene(), "Boot");
    EXPECT_FALSE(QuobelKit::cameFromPreload);

    StepSeconds(0.2);
    EXPECT_EQ(Scene(), "Second");
    EXPECT_TRUE(QuobelKit::cameFromPreload);
    EXPECT_TRUE(QuobelKit::CanOfferRewardedAd());
    EXPECT_THAT(events, Contains("app_open"));
    EXPECT_THAT(events, Contains("attribution start sandbox"));

    // The level loaded about 3 s after the start, and its ten-second timeout began then. This step
    // ends at 12.9 s, just before it runs out, and the next at 13.7 s, after the fade.
    StepSeconds(9.8);
    EXPECT_TRUE(Cover());
    StepSeconds(0.8);
    EXPECT_FALSE(Cover());
    EXPECT_THAT(TakeProblems(), ElementsAre("[QuobelKit] Timed out waiting for gameplay startup readiness after 10.0s. "
                                            "Fading preload screen anyway."));
}

TEST_F(BootTest, WaitsForALateAdvertService) {
    LocalAdverts& adverts = Services::Install<LocalAdverts>(LocalAdverts::Mode::Silent);
    Boot();
    // Well past the three-second hold, so it is the silent service that keeps the boot scene up.
    StepSeconds(8);
    EXPECT_EQ(Scene(), "Boot");
    adverts.OnInitialized.Raise();
    Step(2);
    EXPECT_EQ(Scene(), "First");
}

TEST_F(BootTest, GivesUpOnASilentAdvertService) {
    Services::Install<LocalAdverts>(LocalAdverts::Mode::Silent);
    Boot();
    StepSeconds(10.2);
    EXPECT_EQ(Scene(), "First");
    EXPECT_FALSE(QuobelKit::CanOfferRewardedAd());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("without adverts")));
}

TEST_F(BootTest, ResettingTheDataLeadsThroughTheBootSceneToTheFirstLevel) {
    Files::WriteAtomically(dataFolder.Path() / "playerData.json", R"({"levelIndex": 1})");
    Boot();
    StepSeconds(3.2);

    ApplicationManager::appData()->ClearPlayerData();
    ApplicationManager::Instance()->LoadScene(0, false, false);
    // One second is enough, as the hold does not apply the second time.
    StepSeconds(1);
    EXPECT_EQ(Scene(), "First");
    // The boot scene spawns another kit when it loads again. The persistent first one has to
    // remain the only one, and must not record a second app_open.
    EXPECT_EQ(SceneManager::FindAll<QuobelKit>(true).size(), 1U);
    EXPECT_THAT(events, Contains("app_open").Times(1));

    StepSeconds(11);
    EXPECT_FALSE(Cover());
    EXPECT_THAT(TakeProblems(), testing::Each(HasSubstr("Timed out")));
}

}  // namespace
}  // namespace vantrel
