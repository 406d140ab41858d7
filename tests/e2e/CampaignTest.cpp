// The whole game. These tests are too long for the sanitizers, whose test preset leaves them out by name.
#include "e2e/GameTest.h"
#include "engine/gfx/Shader.h"
#include "game/run/GameManager.h"
#include "playtest/Balance.h"

namespace vantrel {
namespace {

class CampaignTest : public GameTest {
protected:
    // Game time advances by a thirtieth of a second a frame.
    CampaignTest() { options.framesPerSecond = 30; }
};

TEST_F(CampaignTest, ACasualPlayerFinishesEveryLevelWithinTheBalanceAndComesRoundToTheFirst) {
    const std::vector<LevelEntry> levels = ListLevels();
    ASSERT_EQ(levels.size(), 6U);
    for (const LevelEntry& level : levels) {
        // Playing a level has to leave the game on the next one's scene, which the following pass
        // checks here; the line after the loop checks that the last level leads back to the first.
        ASSERT_EQ(state["scene"], level.name);
        EXPECT_THAT(Balance::Faults(PlayLevel()), testing::IsEmpty()) << level.name;
    }
    EXPECT_EQ(state["scene"], levels.front().name);
}

TEST_F(CampaignTest, RocketsHelpOnEveryLevelAndSteeringOnEveryLevelButTheFirst) {
    const std::vector<LevelEntry> levels = ListLevels();
    // Every run starts again from the same save, so that none builds on the one before. The
    // steering habit stays set afterwards, so each call passes its own.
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
        // The margin is added to the weaker mean: if that is 0.40, the stronger one must exceed
        // 0.43.
        EXPECT_GT(meanProgress(level.Save(5, 1), true), meanProgress(level.Save(5), true) + 0.03f);
        // Compared by address, which works because the loop takes its elements by reference.
        if (&level == &levels.front()) continue;
        EXPECT_GT(meanProgress(level.Save(15), true), meanProgress(level.Save(15), false) + 0.05f);
    }
}

TEST_F(CampaignTest, NoProgramIsCompiledInFlightWhetherTheGameBootsOnTheLevelOrComesFromTheLastOne) {
    const std::vector<LevelEntry> levels = ListLevels();
    options.draw = true;
    options.screenSize = {90, 160};
    const auto compiledPrograms = [] {
        size_t count = 0;
        for (const Object* object : ObjectTable::LiveObjects()) {
            if (const auto* shader = dynamic_cast<const Shader*>(object)) count += shader->CompiledProgramCount();
        }
        return count;
    };
    size_t compiled = 0;
    std::set<std::string> compiledInFlight;
    // The exchange stores this frame's count and yields the last frame's. It runs outside flight
    // too, so that programs compiled in the shop are not blamed on the launch: from 40 to 42
    // before flight records nothing, but the same step on a flying frame records the scene.
    options.onFrame = [&](const FrameTime&) {
        const size_t before = std::exchange(compiled, compiledPrograms());
        const bool flying = GameManager::Instance() && GameManager::Instance()->gameState() == GameState::Flight;
        if (flying && compiled != before) compiledInFlight.insert(SceneManager::ActiveSceneName());
    };
    // Launching the first level, every other is reached from the one before it; the last is booted on as well.
    for (const LevelEntry& level : levels) {
        const Json save = level.Save(16, 1);
        if (&level == &levels.front()) {
            Boot(save);
        } else {
            SkipTo(save);
        }
        PlayRun();
    }
    Boot(levels.back().Save(16, 1));
    PlayRun();
    EXPECT_THAT(compiledInFlight, testing::IsEmpty());
}

}  // namespace
}  // namespace vantrel
