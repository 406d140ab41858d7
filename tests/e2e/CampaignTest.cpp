// The whole game. These tests are too long for the sanitizers, whose test preset leaves them out by name.
#include "e2e/GameTest.h"
#include "playtest/Balance.h"

namespace vantrel {
namespace {

class CampaignTest : public GameTest {
protected:
    CampaignTest() { options.framesPerSecond = 30; }
};

TEST_F(CampaignTest, ACasualPlayerFinishesEveryLevelWithinTheBalanceAndComesRoundToTheFirst) {
    const std::vector<LevelEntry> levels = ListLevels();
    ASSERT_EQ(levels.size(), 6U);
    for (const LevelEntry& level : levels) {
        ASSERT_EQ(state["scene"], level.name);
        EXPECT_THAT(Balance::Faults(PlayLevel()), testing::IsEmpty()) << level.name;
    }
    EXPECT_EQ(state["scene"], levels.front().name);
}

TEST_F(CampaignTest, RocketsHelpOnEveryLevelAndSteeringOnEveryLevelButTheFirst) {
    const std::vector<LevelEntry> levels = ListLevels();
    const auto meanProgress = [&](const Json& save, bool steers) {
        constexpr int kRuns = 4;
        habits.steers = steers;
        float sum = 0;
        for (int run = 0; run < kRuns; ++run) {
            SkipTo(save);
            sum += PlayRun().progress;
        }
        return sum / kRuns;
    };
    for (const LevelEntry& level : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_GT(meanProgress(level.Save(5, 1), true), meanProgress(level.Save(5), true) + 0.03f);
        if (&level == &levels.front()) continue;
        EXPECT_GT(meanProgress(level.Save(15), true), meanProgress(level.Save(15), false) + 0.05f);
    }
}

}  // namespace
}  // namespace vantrel
