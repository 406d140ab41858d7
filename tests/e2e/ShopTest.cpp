/*
 * Plays the upgrade shop as a player would: a game is booted with a chosen purse and chosen
 * upgrade counts, buttons are tapped by their screen and name, and the outcome is read from the
 * state, the texts and the sounds. Restarts show which changes were saved. Reveals, cards and
 * adverts take time, so the tests wait for a state, a text or a control before they look. The test
 * of the rocket reveals also projects the rockets through the main camera to judge how they are
 * framed.
 */
#include "e2e/GameTest.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/app/Coins.h"
#include "game/car/Car.h"
#include "game/car/CarRocket.h"
#include "game/car/CarRocketSet.h"
#include "game/car/CarWheel.h"
#include "game/run/GameManager.h"

namespace vantrel {
namespace {

using ShopTest = GameTest;
using Adverts = LocalAdverts::Mode;

TEST_F(ShopTest, PurchasesChargeTheStatedPricesAndSurviveARestart) {
    Boot({{"coinCount", 500}});
    // Each kind's price rises with its own count only: the slingshot still costs 30 after two cars
    // have been bought. The prices add up to 255, so the 500 coins end at 245.
    const std::pair<std::string, int> purchases[] = {{"Car", 30},       {"Car", 37},    {"Slingshot", 30}, {"Car", 46},
                                                     {"Slingshot", 37}, {"Income", 30}, {"Income", 45}};
    int64_t coins = 500;
    for (const auto& [kind, price] : purchases) {
        EXPECT_TRUE(ShowsText(std::to_string(price))) << kind << state["texts"];
        Tap("UpgradeScreen/" + kind);
        coins -= price;
        EXPECT_EQ(Player("coinCount"), coins) << kind;
        EXPECT_TRUE(ShowsText(std::to_string(coins)));
    }
    EXPECT_TRUE(ShowsText("x1.2"));
    EXPECT_EQ(timesPlayed["upgrade"], std::ssize(purchases));

    const Json bought = state["player"];
    EXPECT_EQ(Player("carUpgradeCount"), 3);
    EXPECT_EQ(Player("slingshotUpgradeCount"), 2);
    Restart();
    EXPECT_EQ(state["player"], bought);
}

TEST_F(ShopTest, RefusesWhatThePlayerCannotPayFor) {
    // The first purse is one coin short of the opening price of 30. The second is as full as a
    // purse can be, but 120 earlier upgrades have raised the price beyond it.
    const std::pair<int64_t, int> purses[] = {{29, 0}, {kMaxCoins, 120}};
    for (const auto& [coins, incomeCount] : purses) {
        Boot({{"coinCount", coins}, {"incomeUpgradeCount", incomeCount}});
        const Json before = state["player"];
        Tap("UpgradeScreen/Income");
        EXPECT_EQ(state["player"], before);
        // The purchase on offer for an advert must not appear either.
        EXPECT_FALSE(CanPress("UpgradeScreen/IncomeOffer"));
    }
}

TEST_F(ShopTest, EveryFifthPurchasePlaysARevealThatTapsCannotDisturb) {
    // Both counts start at 4, so the next purchase of either kind is the fifth.
    Boot(
        {{"coinCount", 900}, {"carUpgradeCount", 4}, {"currentLevelCarUpgradeCount", 4}, {"slingshotUpgradeCount", 4}});
    for (const std::string kind : {"Car", "Slingshot"}) {
        const Vec2 button = Tap("UpgradeScreen/" + kind);
        ASSERT_EQ(state["state"], "MajorUpgrade");
        const Json bought = state["player"];
        bool announced = false;
        WaitUntil("the shop", [&] {
            for (const Json& text : state["texts"]) announced |= text.get<std::string>().starts_with("GOT ");
            // Keeps tapping where the button was until the announcement shows. A tap that got
            // through would buy again and make the player differ from `bought`.
            if (!announced) TapAt(button);
            return state["state"] == "Upgrade";
        });
        EXPECT_TRUE(announced);
        EXPECT_EQ(state["player"], bought);
    }
}

TEST_F(ShopTest, TheIncomeTierArrivesWithItsCardOrWhenTheShopIsNextShown) {
    Boot({{"coinCount", 5000}, {"incomeUpgradeCount", 4}});
    Tap("UpgradeScreen/Income");
    EXPECT_TRUE(ShowsText("x1.5"));
    // The wait returns how long it took. The upgrade is bought at once, but the text must stay at
    // x1.5 for about a second, until the card has arrived.
    EXPECT_NEAR(WaitUntil("the new tier", [&] { return ShowsText("x2"); }), 1.05f, 0.1f);
    EXPECT_EQ(state["state"], "Upgrade");

    // These five take the count from 5 to 10, the next tier. The settings are opened before its
    // card arrives, so x3 still shows here and x4 only once the shop is back.
    for (int i = 0; i < 5; ++i) Tap("UpgradeScreen/Income");
    EXPECT_TRUE(ShowsText("x3"));
    Tap("UpgradeScreen/Settings");
    StepSeconds(0.5f);
    Tap("SettingsScreen/Back");
    StepSeconds(2);
    EXPECT_TRUE(ShowsText("x4"));
    // The card's bare "4" is a text of its own, apart from the "x4" found above.
    EXPECT_FALSE(ShowsText("4")) << "the abandoned card is gone";
}

TEST_F(ShopTest, TheFirstCardToRunShortOffersOneUpgradeForAnAdvert) {
    // Two purchases at 30 leave 5 coins, too few for either kind. Only the car, the first to run
    // short, then gets an offer.
    Boot({{"coinCount", 65}});
    Tap("UpgradeScreen/Car");
    Tap("UpgradeScreen/Slingshot");
    EXPECT_FALSE(CanPress("UpgradeScreen/SlingshotOffer"));

    // Taps the offer twice in the same place, as an impatient player might. The car's count must
    // end at 2: one bought, one from the advert.
    TapAt(Tap("UpgradeScreen/CarOffer"));
    WaitUntil("the advert", [&] { return Shows("Advert"); });
    WaitForControl("UpgradeScreen/Car");
    StepSeconds(1);
    EXPECT_EQ(Player("carUpgradeCount"), 2);
    EXPECT_EQ(Player("coinCount"), 5);
    EXPECT_FALSE(CanPress("UpgradeScreen/CarOffer"));
}

TEST_F(ShopTest, AnAdvertWithoutARewardGivesNothingAndLeavesTheShopUsable) {
    for (const Adverts mode : {Adverts::Skip, Adverts::Fail}) {
        options.adverts = mode;
        // The 30 coins pay for exactly one upgrade, so that the empty purse brings up the income
        // offer.
        Boot({{"coinCount", 30}});
        Tap("UpgradeScreen/Income");
        const Json before = state["player"];
        for (const char* offer : {"UpgradeScreen/IncomeOffer", "UpgradeScreen/Rocket"}) {
            Tap(offer);
            // Waits a second longer than a whole video, so that a reward given late would still be
            // noticed.
            StepSeconds(LocalAdverts::kVideoSeconds + 1);
            EXPECT_EQ(state["player"], before) << offer;
            EXPECT_TRUE(CanPress(offer));
        }
    }
}

TEST_F(ShopTest, ARocketIsEarnedWithAnAdvertAndFiredOnce) {
    Boot();
    TapAt(Tap("UpgradeScreen/Rocket"));
    WaitForState("MajorUpgrade");
    WaitForState("Upgrade");
    EXPECT_EQ(Player("currentLevelRocketUpgradeCount"), 1);

    // Each call restarts from the same save and lets the same time pass, so the two speeds differ
    // only by the rocket and either call may run first.
    const auto speedAfter = [&](bool firing) {
        Restart();
        Launch();
        StepSeconds(1.5f);
        if (firing) Tap("FlightScreen/Rocket");
        StepSeconds(1);
        // A fired rocket's button can no longer be pressed, while an unfired one stays ready.
        EXPECT_EQ(CanPress("FlightScreen/Rocket"), !firing);
        return CarVector("velocity").z;
    };
    EXPECT_GT(speedAfter(true), speedAfter(false) + 2);

    Boot({{"currentLevelRocketUpgradeCount", 3}});
    EXPECT_TRUE(ShowsText("MAX"));
    EXPECT_FALSE(CanPress("UpgradeScreen/Rocket"));
}

/// The box around each of a set's rockets in the main camera's view, in viewport units.
std::vector<Bounds> RocketsInView(const CarRocketSet& set) {
    const Camera& lens = *Camera::Main();
    std::vector<Bounds> rockets;
    for (const Handle<CarRocket>& rocket : set.object().GetComponentsInChildren<CarRocket>()) {
        std::vector<Vec3> corners;
        for (const Vec3& corner : rocket->GetComponent<MeshRenderer>()->WorldBounds().Corners())
            corners.push_back(lens.WorldToViewportPoint(corner));
        rockets.push_back(Bounds::Around(corners));
    }
    return rockets;
}

// Every car and every set, each seen in the narrowest, the squarest and the widest windows once the camera has settled:
// the rule gives one pose for all of them.
TEST_F(ShopTest, EveryRocketRevealFillsTheFrameWithTheRocketsWholeOnTheCar) {
    const Vec2i sizes[] = {{540, 960}, {540, 1260}, {768, 1024}, {1280, 720}};
    const std::vector<LevelEntry> levels = ListLevels();
    for (const LevelEntry& level : levels) {
        Boot(level.Save());
        const Car& car = *GameManager::Instance()->car;
        // Each purchase brings the next set, so the index is also the number of sets bought
        // before. This holds only if the loop starts from a fresh save of the level.
        for (size_t set = 0; set < car.rocketSets.size(); ++set) {
            // The loop over the sizes leaves the window at its last, widest one, so the next
            // purchase has to start from the first again.
            Observe(game->Resize(sizes[0]));
            Tap("UpgradeScreen/Rocket");
            WaitForState("MajorUpgrade");
            StepSeconds(3.2f);  // through the charge, until the camera has settled on the new rockets
            for (const Vec2i& size : sizes) {
                const std::string shot = fmt::format("{} set {} at {}x{}", level.name, set + 1, size.x, size.y);
                Observe(game->Resize(size));
                // Measured anew after every resize, as the camera's view changes with the window.
                const std::vector<Bounds> rockets = RocketsInView(*car.rocketSets[set]);
                std::vector<Vec3> corners;
                for (const Bounds& rocket : rockets) {
                    corners.push_back(rocket.Min());
                    corners.push_back(rocket.Max());
                    // Each rocket reads on its own, not only the set as a whole.
                    EXPECT_GT(std::max(rocket.Size().x, rocket.Size().y), 0.19f) << shot;
                }
                // The two opposite corners of each rocket's box are enough to span the whole set.
                // Viewport units run from 0 to 1, so a box within them lies wholly in the frame.
                const Bounds all = Bounds::Around(corners);
                EXPECT_GE(all.Min().x, 0) << shot;
                EXPECT_LE(all.Max().x, 1) << shot;
                EXPECT_GE(all.Min().y, 0) << shot;
                EXPECT_LE(all.Max().y, 1) << shot;
                EXPECT_GT(std::max(all.Size().x, all.Size().y), 0.3f) << shot;

                const Vec3 body = Camera::Main()->WorldToViewportPoint(car.transform().Position());
                // The car's own position must keep 15 percent of the frame clear on every side, so
                // that the rockets are not shown with the car pushed to the edge.
                EXPECT_TRUE(body.x > 0.15f && body.x < 0.85f && body.y > 0.15f && body.y < 0.85f)
                    << shot << " at " << body.x << ", " << body.y;
                // The car is seen to stand on its wheels: the bottom of the frame does not cut them off at the hubs.
                for (const Handle<CarWheel>& wheel : car.wheels) {
                    const Vec3 hub = Camera::Main()->WorldToViewportPoint(wheel->transform().Position());
                    EXPECT_GT(hub.y, 0.05f) << shot;
                }
            }
            WaitForState("Upgrade");
        }
    }
}

TEST_F(ShopTest, SettingsToggleAndReset) {
    Boot({{"coinCount", 77}, {"levelIndex", 2}});
    Tap("UpgradeScreen/Settings");
    Tap("SettingsScreen/Haptic");
    EXPECT_TRUE(ShowsText("Haptic: OFF") && ShowsText("Sounds: ON"));
    Tap("SettingsScreen/Sounds");
    // The restart shows that both switches were saved and not just changed on the screen.
    Restart();
    EXPECT_EQ(state["player"]["hapticOn"], false);
    EXPECT_EQ(state["player"]["soundsOn"], false);

    Tap("UpgradeScreen/Settings");
    // Reset is tapped twice in the same place. Afterwards the game is back in the first level with
    // no coins, and the settings have returned to their defaults as well.
    TapAt(Tap("SettingsScreen/Reset"));
    WaitForControl("UpgradeScreen/Play");
    EXPECT_EQ(state["scene"], "Meadow");
    EXPECT_EQ(Player("coinCount"), 0);
    EXPECT_EQ(Player("levelIndex"), 0);
    EXPECT_EQ(state["player"]["soundsOn"], true);
}

TEST_F(ShopTest, EveryMenuLeadsBackOnScreensOfEveryShape) {
    Boot();
    const std::pair<std::string, std::string> menus[] = {{"Settings", "SettingsScreen"},
                                                         {"Gems", "ShopScreen"},
                                                         {"Universes", "UniversesScreen"},
                                                         {"Play", "SlingshotScreen"}};
    for (const Vec2i& size : {Vec2i(360, 840), Vec2i(768, 1024), Vec2i(960, 540)}) {
        Observe(game->Resize(size));
        for (const auto& [opener, screen] : menus) {
            Tap("UpgradeScreen/" + opener);
            StepSeconds(0.5f);
            EXPECT_FALSE(Shows("UpgradeScreen") || Shows("CoinsScreen")) << screen;
            Tap(screen + "/Back");
            StepSeconds(0.5f);
            EXPECT_THAT(state["screens"], testing::UnorderedElementsAre("UpgradeScreen", "CoinsScreen"));
            // The same count after each visit, in every window shape, shows that no trip through a
            // menu leaves a button behind or loses one.
            EXPECT_EQ(state["buttons"].size(), 8) << state["buttons"];
        }
    }
}

}  // namespace
}  // namespace vantrel
