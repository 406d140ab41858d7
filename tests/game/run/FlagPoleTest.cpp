/*
 * Tests the flag's coin payout and its fade-out. The payout is watched through the player's coin
 * count, frame by frame while a collection runs, and at the end through a reload of the saved
 * data. The run controller is disabled and just supplies the reward.
 */
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/app/ApplicationManager.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

class FlagPoleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game = Spawn<GameManager>("Game", [](GameManager& idle) { idle.SetEnabled(false); });
        const Handle<SceneObject> root = SceneObject::Create("Flag");
        cloth = MeshRenderer::AddTo(*root, nullptr, Material::Default());
        flag = root->AddComponent<FlagPole>();
        flag->pole = &root->transform();
        flag->coinPrefab = SceneObject::Create("Coin");
    }

    /// What reaches the save record in each frame in which something does.
    std::vector<int64_t> Collect(bool toCounter) {
        std::vector<int64_t> payments;
        // A reference to the live record, so it shows each payment as it happens; the copy taken
        // before a step gives the difference.
        const int64_t& coins = ApplicationManager::playerData().coinCount;
        flag->CollectCoins(toCounter);
        // The frame limit keeps a collection that never ends from hanging the test; the check
        // after the loop then fails.
        for (int frame = 0; frame < 2000 && flag->isCollectingCoins; ++frame) {
            const int64_t before = coins;
            Step();
            if (coins != before) payments.push_back(coins - before);
        }
        EXPECT_FALSE(flag->isCollectingCoins);
        return payments;
    }

    Handle<GameManager> game;
    Handle<FlagPole> flag;
    Handle<MeshRenderer> cloth;
};

TEST_F(FlagPoleTest, TheCoinsShareTheRewardEvenlyAndPayItOnceAndOnlyIntoTheCounter) {
    flag->maxCoinStartCollectDelay = 20;  // so that they arrive one by one
    game->coinReward = 11;
    flag->ScatterCoins(4);
    // 11 among 4 coins is 2 each with 3 left over, so three coins carry one more. The order
    // depends on the delays.
    EXPECT_THAT(Collect(true), testing::UnorderedElementsAre(3, 3, 3, 2));
    EXPECT_THAT(Collect(true), ElementsAre()) << "no coins are left";
    flag->ScatterCoins(4);
    EXPECT_THAT(Collect(false), ElementsAre());

    game->coinReward = 2;
    flag->ScatterCoins(4);
    flag->CollectCoins(true);
    flag->ScatterCoins(4);
    // A reward of 2 among 4 coins leaves two payments of 1.
    EXPECT_THAT(Collect(true), ElementsAre(1, 1)) << "neither a second burst nor a second collection counts";
    // Clearing the count in memory first proves that 11 + 2 = 13 comes from the saved data.
    ApplicationManager::playerData().coinCount = 0;
    ApplicationManager::appData()->LoadPlayerData();
    EXPECT_EQ(ApplicationManager::playerData().coinCount, 13);
}

TEST_F(FlagPoleTest, FadesOutLosingItsShadowHalfWayAndThenGoes) {
    flag->FadeOutAndDestroy(1);
    StepSeconds(0.4);
    // After 0.4 of 1 s the alpha is 1 - 0.4. It is set in the renderer's own properties, as the
    // cloth uses the shared default material.
    EXPECT_NEAR(cloth->properties.GetColor("_Color").a, 0.6f, 0.02f);
    EXPECT_EQ(cloth->shadowCastingMode, ShadowCastingMode::On);
    StepSeconds(0.2);
    EXPECT_EQ(cloth->shadowCastingMode, ShadowCastingMode::Off);
    StepSeconds(0.5);
    EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace vantrel
