// A run from the pull to its end.
#include "e2e/GameTest.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/Car.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "track/Track.h"

namespace vantrel {
namespace {

class RunTest : public GameTest {
protected:
    /// Holds the joystick over for a while; positive is to the right.
    void Steer(float pixels, float seconds) {
        // The finger lands on the rest point and then moves sideways only: 120 pixels take it from
        // (270, 300) to (390, 300). It is lifted before the method returns, so the steering does
        // not last into the caller's next step.
        const Vec2 rest(270, 300);
        Observe(game->Down(rest));
        Observe(game->Move(rest + Vec2(pixels, 0)));
        StepSeconds(seconds);
        Observe(game->Up());
    }

    void WaitUntilRolling() {
        StepSeconds(1);
        // An up vector with y above 0.99 leans less than about 8 degrees from the vertical. The
        // second that passes first keeps the car's pose at launch from meeting the condition at
        // once.
        WaitUntil("the car to roll", [&] { return CarVector("up").y > 0.99f; });
    }
};

TEST_F(RunTest, AShortPullPutsTheCarBackAndAFullOneLaunchesIt) {
    Boot();
    Tap("UpgradeScreen/Play");
    StepSeconds(1.5f);
    const Vec3 start = CarVector("position");
    const Vec2 grip(state["car"]["screen"][0].get<float>(), state["car"]["screen"][1].get<float>());
    Observe(game->Down(grip));
    // A pull of 15 pixels is enough to draw the car back by more than 0.2 but too short to launch
    // it, so letting go has to return it to where it stood.
    Observe(game->Move(grip - Vec2(0, 15)));
    StepSeconds(0.5f);
    EXPECT_EQ(state["state"], "Aiming");
    EXPECT_LT(CarVector("position").z, start.z - 0.2f);
    Observe(game->Up());
    StepSeconds(1);
    EXPECT_EQ(state["state"], "Slingshot");
    EXPECT_THAT(CarVector("position"), IsNear(start, 0.05f));

    Tap("SlingshotScreen/Back");
    Launch();
    StepSeconds(0.6f);
    EXPECT_GT(CarVector("velocity").z, 12);
    EXPECT_EQ(timesPlayed["release"], 1);
}

TEST_F(RunTest, TheJoystickSteersToEitherSide) {
    for (const float side : {-1.0f, 1.0f}) {
        Boot();
        Launch();
        WaitUntilRolling();
        const float before = CarVector("position").x;
        Steer(120 * side, 0.7f);
        // Multiplying by the side lets one bound serve both ways: a shift of -0.8 to the left
        // times -1 gives 0.8, which passes just as 0.8 to the right does.
        EXPECT_GT((CarVector("position").x - before) * side, 0.5f);
    }
}

TEST_F(RunTest, AFailedRunPlantsItsFlagOnTheGroundAndOnlyABetterOneMovesTheRecord) {
    Boot();
    Launch();
    WaitForState("Failed");
    const float distance = state["run"]["distance"];
    EXPECT_GT(distance, 40);
    EXPECT_NEAR(state["player"]["bestLevelDistance"].get<float>(), distance, 0.5f);
    const Vec3 flag = GameManager::Instance()->flagPole->transform().Position();
    EXPECT_THAT(flag, IsNear(CarVector("position") + kDown * 0.7f, 0.6f));

    // The second game starts with a record of 300 that this run does not reach, so neither the
    // record nor its one flag may change.
    Boot({{"bestLevelDistance", 300}}, {"PERSISTENT_FLAGPOLE"});
    ASSERT_EQ(SceneManager::FindAll<FlagPole>().size(), 1U);
    EXPECT_NEAR(SceneManager::FindFirst<FlagPole>()->transform().Position().z, 300, 0.01f);
    Launch();
    WaitForState("Failed");
    // One more frame, so that a flag planted just after the failure would be counted too.
    Step();
    EXPECT_EQ(state["player"]["bestLevelDistance"], 300);
    EXPECT_EQ(SceneManager::FindAll<FlagPole>().size(), 1U);
}

TEST_F(RunTest, AStrongLaunchReachesTheFinishAndEarnsItsLength) {
    Boot({{"slingshotUpgradeCount", 25},
          {"currentLevelSlingshotUpgradeCount", 25},
          {"currentLevelCarUpgradeCount", 20}});
    Launch();
    // Waits for the flight to end in whatever way it does, so a failed run shows up as a wrong
    // state on the next line and not as a wait that never ends well.
    WaitUntil("the end", [&] { return state["state"] != "Flight"; });
    EXPECT_EQ(state["state"], "Completed");
    EXPECT_EQ(state["run"]["reward"], 400);
    EXPECT_THAT(state["events"].dump(), testing::HasSubstr("complete level0"));
}

// The camera comes to rest a little before the finish line, so the driverless car has to stop soon after it.
TEST_F(RunTest, EveryFinishBringsTheFastestCarToRestCloseBeyondTheLineWithoutACrashOrASplash) {
    constexpr float kTopSpeed = 60;  ///< m/s, faster than any car crosses the line
    options.framesPerSecond = 30;    // the longest stride past the line
    for (const LevelEntry& level : ListLevels()) {
        SCOPED_TRACE(level.name);
        Boot(level.Save());
        Launch();
        const GameManager& manager = *GameManager::Instance();
        Track& track = *manager.level->track;
        const Vec3 finish = manager.level->finish->Position();
        float distance = finish.z - 8;
        // Distance along the road and world z differ where the road bends or climbs, so the first
        // guess is corrected once by its error in z. With the finish at 400 the guess is 392; if
        // that point lies at z 380, 12 is added and the car is put at distance 404.
        distance += finish.z - 8 - track.TrackToWorldPoint({0, 0, distance}).z;
        const Vec3 heading = track.EvaluateAtDistance(distance).direction;
        manager.car->SetPositionAndRotation(track.TrackToWorldPoint({0, 0.8f, distance}), LookRotation(heading));
        manager.car->rb->SetLinearVelocity(heading * kTopSpeed);
        WaitForState("Completed");
        // Counted only once the level is complete, so that noises made before the line do not
        // matter and just those of the stopping car are compared.
        const int crashes = timesPlayed["crash 1"] + timesPlayed["crash 2"] + timesPlayed["crash 3"];
        const int splashes = timesPlayed["splash"];
        WaitUntil(
            "the car at rest", [&] { return Length(CarVector("velocity")) < 0.1f; }, 5);
        EXPECT_LT(Distance(CarVector("position"), finish), 25);
        EXPECT_EQ(timesPlayed["crash 1"] + timesPlayed["crash 2"] + timesPlayed["crash 3"], crashes);
        EXPECT_EQ(timesPlayed["splash"], splashes) << "the gravel is no water or snow";
        EXPECT_FALSE(manager.car->isInSnow);
        Quit();
    }
}

TEST_F(RunTest, DrivingIntoTheSeaEndsTheRunAtOnce) {
    const std::vector<LevelEntry> levels = ListLevels();
    Boot(std::ranges::find(levels, "Coast", &LevelEntry::name)->Save(20));
    Launch();
    Drive(0.72f);  // onto the bridge without rails
    Observe(game->Down({270, 300}));
    Observe(game->Move({500, 300}));
    const Handle<Car> car = GameManager::Instance()->car;
    // Stops in the first frame in which the car is in the water or the flight is over. The state
    // must already be Failed in that same frame, which is what ending at once means here.
    WaitUntil("the end", [&] { return state["state"] != "Flight" || car->isInWater; });
    EXPECT_TRUE(car->isInWater) << state["car"];
    EXPECT_EQ(state["state"], "Failed");
    Observe(game->Up());
    Continue();
}

TEST_F(RunTest, NoKeyOrNoticeInFlightOrDuringALoadLeavesTheGameStuck) {
    Boot();
    const auto disturb = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) Observe(game->PressKey(key));
        Observe(game->Resize({600, 1000}));
        game->LowMemory();  // warns, as it should
        // Puts the window back to its usual size, because the touches that follow are given in
        // that size's pixels.
        Observe(game->Resize(options.screenSize));
    };
    Launch();
    StepSeconds(1);
    disturb({Key::U, Key::C, Key::P});
    WaitForState("Failed");

    disturb({Key::R, Key::U, Key::L, Key::F, Key::R});
    TapAt({270, 480});
    // The keys and the tap above have to arrive while no state is active, between the failed run
    // and the shop.
    EXPECT_EQ(state["state"], "None");
    WaitForState("Upgrade");
    Launch();
    EXPECT_EQ(state["state"], "Flight");
}

TEST_F(RunTest, TheSameSeedAndTouchesGiveTheSameRunWhetherOrNotItIsDrawn) {
    // The options have to be set before the boot that uses them. The frame number is part of the
    // result, so both runs must also take equally many frames.
    const auto play = [&](bool draw) {
        options.draw = draw;
        options.screenSize = {270, 480};
        Boot({{"currentLevelSlingshotUpgradeCount", 5}});
        Launch();
        StepSeconds(1);
        Steer(-100, 1);
        StepSeconds(1);
        return Json{state["frame"], state["car"], state["run"], state["player"]};
    };
    EXPECT_EQ(play(false), play(true));
}

TEST_F(RunTest, NeitherTheCarNorTheCameraJuddersAtAnyFrameRate) {
    for (const int rate : {60, 144}) {
        options.framesPerSecond = rate;
        Boot();
        Launch();
        StepSeconds(2);
        // Were the steps of the simulation to show, the car would stand still in some frames and jump in others.
        for (int frame = 0; frame < rate / 2; ++frame) {
            const Vec3 before = CarVector("position");
            const float heightOnScreen = state["car"]["screen"][1];
            Step();
            // Speed as seen from one frame to the next: at 60 frames a second, a move of 0.25
            // gives 15. It has to agree with the velocity that the car reports in each frame.
            const float speed = (CarVector("position").z - before.z) * static_cast<float>(rate);
            ASSERT_NEAR(speed, CarVector("velocity").z, 0.5f) << rate;
            // The car's height on the screen depends on the camera as well, so this catches a
            // camera that moves unevenly even when the car does not.
            ASSERT_NEAR(state["car"]["screen"][1].get<float>(), heightOnScreen, 1.5f) << rate;
        }
    }
}

TEST_F(RunTest, ACarriedOverRewardSurvivesQuittingAtAnyMoment) {
    // Before the reload, before the coins fly, and while some have arrived.
    for (const float secondsInShop : {-1.0f, 0.1f, 1.4f}) {
        Boot(Json::object(), {"DELAY_COIN_REWARD"});
        Launch();
        WaitForState("Failed");
        const int64_t reward = state["run"]["reward"];
        Tap("MultiplyCoinsScreen/Next");
        StepSeconds(0.6f);
        // The negative entry skips the shop, so the game is restarted 0.6 seconds after the tap.
        if (secondsInShop >= 0) {
            WaitForState("Upgrade");
            StepSeconds(secondsInShop);
        }
        // Shows that the reward has not been fully paid out yet. Were it already paid, the restart
        // would have nothing left to carry over.
        EXPECT_LT(Player("coinCount"), reward);
        Restart();
        EXPECT_EQ(Player("coinCount"), reward) << secondsInShop;
    }
}

TEST_F(RunTest, AnAstronomicalMultiplierSaturatesTheRewardAndTheCoins) {
    Boot({{"incomeUpgradeCount", 5000}, {"coinCount", 1000}});
    Launch();
    WaitForState("Failed");
    EXPECT_EQ(state["run"]["reward"], std::numeric_limits<int64_t>::max());
    Tap("MultiplyCoinsScreen/Next");
    WaitForState("Upgrade");
    // The player already holds 1000 coins, so adding the largest 64-bit reward would overflow. The
    // sum must stop at the limit and not wrap to a negative number.
    EXPECT_EQ(Player("coinCount"), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace vantrel
