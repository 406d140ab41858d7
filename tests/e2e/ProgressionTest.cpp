/*
 * Plays rounds from the shop through launch and ending, and compares the coins, levels and screens
 * in `state` with what the round should have paid or unlocked. FailARun or FinishARun brings a run
 * to its end, a test then reads its distance or reward, and Retry or the taps on the ending's
 * buttons lead on. Values of a run are read before leading on, because `state` is replaced with
 * each answer and soon describes the next run.
 */
#include "e2e/GameTest.h"

namespace vantrel {
namespace {

class ProgressionTest : public GameTest {
protected:
    /// Runs until the car stops short of the finish, and returns the metres that it made.
    float FailARun() {
        Launch();
        WaitForState("Failed");
        return state["run"]["distance"];
    }

    void Retry() {
        // Tap returns the point it touched, so the same place is touched twice in a row. Coin
        // checks after a Retry thus also cover an impatient double tap, which must not pay twice.
        TapAt(Tap("MultiplyCoinsScreen/Next"));
        WaitForState("Upgrade");
    }

    /// Tries until a run gets home, which even the best car does not every time. Returns the coins held before it is
    /// paid.
    int64_t FinishARun() {
        for (int tries = 1; PlayRun().ending != Ending::Finished; ++tries) {
            // The 15th run that falls short gives up without another retry, so at most 15 runs are
            // played.
            if (tries == 15) throw std::runtime_error("No run reached the finish.");
            Retry();
        }
        return Player("coinCount");
    }

    static Json FullyUpgraded(int levelIndex) {
        return {{"levelIndex", levelIndex},
                {"coinCount", 10},
                {"incomeUpgradeCount", 7},
                {"carUpgradeCount", 20},
                {"currentLevelCarUpgradeCount", 20},
                {"slingshotUpgradeCount", 25},
                {"currentLevelSlingshotUpgradeCount", 25},
                {"hasShownRateBox", true}};
    }
};

TEST_F(ProgressionTest, TheFlightDisplayFollowsTheCar) {
    for (const int rockets : {0, 1}) {
        Boot({{"currentLevelRocketUpgradeCount", rockets}});
        Launch();
        StepSeconds(2);
        const float distance = state["run"]["distance"];
        const std::array<float, 3> velocity = state["car"]["velocity"];
        const float speed = Length(Vec3(velocity[0], velocity[1], velocity[2]));
        const float progress = distance / state["run"]["length"].get<float>();
        // The match is exact, so an extra text on screen fails too. At 120 m of a 480 m road and
        // 10 m/s, it expects 120m, 25%, 36 and km/h.
        EXPECT_THAT(state["texts"], testing::UnorderedElementsAre(fmt::format("{}m", RoundToInt(distance)),
                                                                  fmt::format("{}%", RoundToInt(100 * progress)),
                                                                  std::to_string(RoundToInt(3.6f * speed)), "km/h"));
        EXPECT_EQ(CanPress("FlightScreen/Rocket"), rockets > 0);
    }
}

TEST_F(ProgressionTest, AFailedRunPaysDistanceTimesMultiplierOnce) {
    options.adverts = LocalAdverts::Mode::None;
    Boot({{"coinCount", 7}, {"incomeUpgradeCount", 10}});
    const float distance = FailARun();
    EXPECT_TRUE(Shows("ConfettiScreen"));
    WaitUntil(
        "the new best", [&] { return ShowsText("NEW BEST!"); }, 1.2f);
    WaitUntil(
        "the multiplier", [&] { return ShowsText("x4"); }, 3);
    WaitForControl("MultiplyCoinsScreen/Next");
    EXPECT_FALSE(CanPress("MultiplyCoinsScreen/Double"));
    Retry();
    // The fraction is dropped after multiplying: 100.3 m pays 401, which makes 408 with the 7
    // coins held before.
    EXPECT_EQ(Player("coinCount"), 7 + static_cast<int64_t>(distance * 4));
    EXPECT_EQ(Player("levelAttemptCount"), 1);
}

TEST_F(ProgressionTest, OnlyAnAdvertThatIsWatchedDoublesTheReward) {
    using enum LocalAdverts::Mode;
    for (const auto& [mode, factor] : {std::pair(Reward, 2), {Skip, 1}, {Fail, 1}}) {
        options.adverts = mode;
        // A best that this run is not meant to beat, so no confetti is due.
        Boot({{"bestLevelDistance", 390}});
        const float distance = FailARun();
        EXPECT_FALSE(Shows("ConfettiScreen"));
        TapAt(Tap("MultiplyCoinsScreen/Double"));
        StepSeconds(LocalAdverts::kVideoSeconds + 4);
        // A watched advert uses the offer up, while a skipped or failed one leaves the button to
        // press.
        EXPECT_EQ(CanPress("MultiplyCoinsScreen/Double"), factor == 1);
        Retry();
        // Here the fraction goes before the doubling: 100.6 m pays 200, not 201.
        EXPECT_EQ(Player("coinCount"), factor * static_cast<int64_t>(distance));
    }
}

TEST_F(ProgressionTest, AFinishPaysAndUnlocksTheNextLevel) {
    Boot(FullyUpgraded(0));
    const Json firstScene = state["scene"];
    const int64_t purse = FinishARun();
    // Read while the finished run is still in `state`, and compared with the purse once the next
    // shop is open.
    const int64_t reward = state["run"]["reward"];
    // The player looks up only a few times a second, and so sees the finish a little late.
    EXPECT_NEAR(WaitUntil("the celebration", [&] { return Shows("LevelCompleteScreen"); }), 3, 0.4f);
    WaitUntil("the present income", [&] { return ShowsText("x2.4"); });
    WaitUntil("the doubled income", [&] { return ShowsText("x4.8"); });
    TapAt(Tap("LevelCompleteScreen/Next"));
    WaitForControl("UniversesScreen/Next");
    EXPECT_FALSE(CanPress("UniversesScreen/Back"));
    TapAt(Tap("UniversesScreen/Next"));
    WaitForControl("UpgradeScreen/Play");

    EXPECT_NE(state["scene"], firstScene);
    EXPECT_EQ(Player("levelIndex"), 1);
    EXPECT_EQ(Player("coinCount"), purse + reward);
    EXPECT_TRUE(ShowsText("x4.8"));
}

TEST_F(ProgressionTest, TheLastLevelLeadsToTheNextUniverse) {
    // Level 2 is the last of its universe, so the finish leads to the universe's own ending
    // instead of a next level.
    Boot(FullyUpgraded(2));
    const int64_t purse = FinishARun();
    Tap("UniverseCompleteScreen/Next");
    EXPECT_EQ(timesPlayed["glissando 1"], 1);
    EXPECT_EQ(Player("coinCount"), purse) << "coins do not outlast a universe, so none are paid";
    WaitForControl("UniversesScreen/Next");
    EXPECT_TRUE(ShowsText("UNIVERSE 2"));
    EXPECT_FALSE(ShowsText("UNIVERSE 1"));
    TapAt(Tap("UniversesScreen/Next"));
    WaitForControl("UpgradeScreen/Play");

    EXPECT_EQ(Player("universeIndex"), 1);
    for (const char* field : {"levelIndex", "coinCount", "incomeUpgradeCount"}) EXPECT_EQ(Player(field), 0) << field;
}

TEST_F(ProgressionTest, TheExperimentsShortenTheEndingAndPayInTheNextShop) {
    Boot({{"bestLevelDistance", 390}, {"coinCount", 30}},
         {"PERMANENT_JOYSTICK", "UPGRADE_FX", "SPEED_UP_ENDING", "DELAY_COIN_REWARD", "PERSISTENT_FLAGPOLE",
          "FIFTH_PIP_UPGRADE", "ANDROID_HAPTICS"});
    Tap("UpgradeScreen/Car");
    const float distance = FailARun();
    // The parts add up to 2.7 seconds, so a wait from 2.55 to 2.85 passes.
    EXPECT_NEAR(WaitUntil("the reward", [&] { return Shows("MultiplyCoinsScreen"); }), 0.75f + 0.5f + 0.45f + 1, 0.15f);
    EXPECT_FALSE(Shows("CoinsScreen"));
    Retry();
    // The 30 coins went on the car upgrade, and the reward of the run is held back until the shop
    // has been open for a while.
    EXPECT_EQ(Player("coinCount"), 0);
    StepSeconds(4);
    EXPECT_EQ(Player("coinCount"), static_cast<int64_t>(distance));
    EXPECT_TRUE(ShowsText(std::to_string(Player("coinCount"))));
}

TEST_F(ProgressionTest, ARunThatIsGivenUpDuringThePullStillLeadsToARetry) {
    Boot();
    Tap("UpgradeScreen/Play");
    StepSeconds(1.5f);
    Observe(game->Down({state["car"]["screen"][0].get<float>(), state["car"]["screen"][1].get<float>()}));
    ASSERT_EQ(state["state"], "Aiming");
    Observe(game->PressKey(Key::F));
    StepSeconds(1);
    // The finger lets go only after the run was ended, so this release must neither launch the car
    // nor block the retry.
    Observe(game->Up());
    Retry();
}

TEST_F(ProgressionTest, ARunEndedFromTheShopByADebugKeyLeavesTheShopAndLeadsOn) {
    for (const Key key : {Key::F, Key::L}) {
        Boot();
        Observe(game->PressKey(key));
        StepSeconds(1);
        const std::string ending = key == Key::F ? "Failed" : "Completed";
        EXPECT_EQ(state["state"], ending);
        EXPECT_FALSE(Shows("UpgradeScreen"));
        EXPECT_FALSE(CanPress("UpgradeScreen/Play"));
        Observe(game->PressKey(key == Key::F ? Key::L : Key::F));
        EXPECT_EQ(state["state"], ending) << "a run ends once";
        // Kept before Continue leads on to another run. A completed run without income upgrades
        // pays one coin a metre: a length of 480.7 gives 480.
        const float length = state["run"]["length"];
        Continue();
        EXPECT_EQ(Player("levelIndex"), key == Key::F ? 0 : 1);
        EXPECT_EQ(Player("coinCount"), key == Key::F ? 0 : static_cast<int64_t>(length));
        Quit();
    }
}

TEST_F(ProgressionTest, ARevealByTheDebugKeyKeepsNoWayBackAndDoesNotReopenTheShopOverAnEndedRun) {
    Boot();
    Tap("UpgradeScreen/Play");
    // Waiting for Back makes sure that the slingshot screen is up and at rest when the reveal
    // interrupts it.
    WaitForControl("SlingshotScreen/Back");
    Observe(game->PressKey(Key::U));
    StepSeconds(0.5f);
    ASSERT_EQ(state["state"], "MajorUpgrade");
    EXPECT_FALSE(Shows("SlingshotScreen"));
    WaitForControl("UpgradeScreen/Play");

    Observe(game->PressKey(Key::U));
    StepSeconds(0.5f);
    // Ends the run half a second into the second reveal, which still has to play out and could
    // reopen the shop when it is done.
    Observe(game->PressKey(Key::F));
    StepSeconds(6);  // until the reveal is over
    EXPECT_EQ(state["state"], "Failed") << "the reveal does not take an ended run back to the shop";
    EXPECT_FALSE(Shows("UpgradeScreen"));
}

}  // namespace
}  // namespace vantrel
