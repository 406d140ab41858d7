/*
 * Checks that experiment flags are drawn once, kept in the preferences, and reported in a fixed
 * order.
 */
#include "engine/platform/Preferences.h"
#include "game/services/ABsHandler.h"
#include "game/services/LocalRecorders.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using ABsHandlerTest = EngineTest;

TEST_F(ABsHandlerTest, FlagsAreDrawnWithTheirProbabilityOncePerInstallation) {
    const auto countOn = [](float probability) {
        int on = 0;
        for (int i = 0; i < 500; ++i) on += AB(fmt::format("FLAG_{}", i), 0, probability).on;
        return on;
    };
    const int drawn = countOn(0.2f);
    // At 0.2, 500 flags give 100 on average with a deviation of about 9, so the margin of 30
    // leaves room for chance.
    EXPECT_NEAR(drawn, 100, 30);
    Restart();
    // Fresh draws at probability 1 would turn on all 500, so an equal count shows that the stored
    // results were used.
    EXPECT_EQ(countOn(1), drawn);
}

TEST_F(ABsHandlerTest, OnlyAStoredOneIsOnAndAllAreReportedInOrder) {
    // A stored value other than 1 counts as off, but Setup must not overwrite it.
    Preferences::SetInt("ADS60", 2);
    Preferences::SetInt("UPGRADE_FX", 1);
    Preferences::SetInt("ANDROID_HAPTICS", 1);
    std::vector<std::string> reports;
    const Subscription recording = OnEventRecorded().Listen([&](std::string_view line) { reports.emplace_back(line); });
    ABsHandler::Setup();

    EXPECT_TRUE(ABsHandler::upgradeFX().on);
    EXPECT_EQ(Preferences::GetInt("ADS60"), 2);
    ASSERT_EQ(reports.size(), 11U);
    EXPECT_EQ(reports[0], "dimension 01 NO_ADS60");
    EXPECT_EQ(reports[9], "dimension 01 NO_FIFTH_PIP_UPGRADE");
    EXPECT_EQ(reports[10], "dimension 02 ANDROID_HAPTICS");
}

}  // namespace
}  // namespace vantrel
