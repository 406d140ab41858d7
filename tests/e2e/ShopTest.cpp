#include "e2e/GameTest.h"
#include "game/app/Coins.h"

namespace vantrel {
namespace {

using ShopTest = GameTest;
using Adverts = LocalAdverts::Mode;

TEST_F(ShopTest, PurchasesChargeTheStatedPricesAndSurviveARestart) {
    Boot({{"coinCount", 500}});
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
    const std::pair<int64_t, int> purses[] = {{29, 0}, {kMaxCoins, 120}};
    for (const auto& [coins, incomeCount] : purses) {
        Boot({{"coinCount", coins}, {"incomeUpgradeCount", incomeCount}});
        const Json before = state["player"];
        Tap("UpgradeScreen/Income");
        EXPECT_EQ(state["player"], before);
        EXPECT_FALSE(CanPress("UpgradeScreen/IncomeOffer"));
    }
}

TEST_F(ShopTest, EveryFifthPurchasePlaysARevealThatTapsCannotDisturb) {
    Boot(
        {{"coinCount", 900}, {"carUpgradeCount", 4}, {"currentLevelCarUpgradeCount", 4}, {"slingshotUpgradeCount", 4}});
    for (const std::string kind : {"Car", "Slingshot"}) {
        const Vec2 button = Tap("UpgradeScreen/" + kind);
        ASSERT_EQ(state["state"], "MajorUpgrade");
        const Json bought = state["player"];
        bool announced = false;
        WaitUntil("the shop", [&] {
            for (const Json& text : state["texts"]) announced |= text.get<std::string>().starts_with("GOT ");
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
    EXPECT_NEAR(WaitUntil("the new tier", [&] { return ShowsText("x2"); }), 1.05f, 0.1f);
    EXPECT_EQ(state["state"], "Upgrade");

    for (int i = 0; i < 5; ++i) Tap("UpgradeScreen/Income");
    EXPECT_TRUE(ShowsText("x3"));
    Tap("UpgradeScreen/Settings");
    StepSeconds(0.5f);
    Tap("SettingsScreen/Back");
    StepSeconds(2);
    EXPECT_TRUE(ShowsText("x4"));
    EXPECT_FALSE(ShowsText("4")) << "the abandoned card is gone";
}

TEST_F(ShopTest, TheFirstCardToRunShortOffersOneUpgradeForAnAdvert) {
    Boot({{"coinCount", 65}});
    Tap("UpgradeScreen/Car");
    Tap("UpgradeScreen/Slingshot");
    EXPECT_FALSE(CanPress("UpgradeScreen/SlingshotOffer"));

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
        Boot({{"coinCount", 30}});
        Tap("UpgradeScreen/Income");
        const Json before = state["player"];
        for (const char* offer : {"UpgradeScreen/IncomeOffer", "UpgradeScreen/Rocket"}) {
            Tap(offer);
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

    const auto speedAfter = [&](bool firing) {
        Restart();
        Launch();
        StepSeconds(1.5f);
        if (firing) Tap("FlightScreen/Rocket");
        StepSeconds(1);
        EXPECT_EQ(CanPress("FlightScreen/Rocket"), !firing);
        return CarVector("velocity").z;
    };
    EXPECT_GT(speedAfter(true), speedAfter(false) + 2);

    Boot({{"currentLevelRocketUpgradeCount", 3}});
    EXPECT_TRUE(ShowsText("MAX"));
    EXPECT_FALSE(CanPress("UpgradeScreen/Rocket"));
}

TEST_F(ShopTest, SettingsToggleAndReset) {
    Boot({{"coinCount", 77}, {"levelIndex", 2}});
    Tap("UpgradeScreen/Settings");
    Tap("SettingsScreen/Haptic");
    EXPECT_TRUE(ShowsText("Haptic: OFF") && ShowsText("Sounds: ON"));
    Tap("SettingsScreen/Sounds");
    Restart();
    EXPECT_EQ(state["player"]["hapticOn"], false);
    EXPECT_EQ(state["player"]["soundsOn"], false);

    Tap("UpgradeScreen/Settings");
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
            EXPECT_EQ(state["buttons"].size(), 8) << state["buttons"];
        }
    }
}

}  // namespace
}  // namespace vantrel
