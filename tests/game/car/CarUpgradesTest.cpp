/*
 * Drives the purchase-dependent state of a car through the fixture's player record: a test writes
 * a count, has the car read it, and checks parts, damping, wheels or thrust. The flash tests read
 * the glow back from the paint material, and the last test follows a rocket from ignition through
 * detachment to its explosion. Counts that must apply from the start are written before AddCar;
 * later changes need an explicit update call.
 */
#include "CarFixture.h"
#include "engine/platform/Preferences.h"
#include "game/car/CarRocket.h"
#include "game/car/CarRocketSet.h"
#include "game/car/CarWheel.h"
#include "game/services/ABsHandler.h"
#include "rendering/PopShaderEffectManager.h"

namespace vantrel {
namespace {

using CarUpgradesTest = CarFixture;

// The active part changes between 4 and 5 purchases, while the damping also moves within a tier:
// it falls by 0.06 from 0 to 4, but by 0.008 from 5 to 9. Counts 12 and 99 give the same result,
// so the last step holds.
TEST_F(CarUpgradesTest, PurchasesChooseThePartsAndTheDampingAndReplaceTheWheels) {
    struct Case {
        int purchases;
        size_t tier;
        float damping;
    };
    AddCar();
    StepSeconds(1);
    for (const auto& [purchases, tier, damping] : {Case{0, 0, 0.2f}, Case{4, 0, 0.14f}, Case{5, 1, 0.138f},
                                                   Case{9, 1, 0.13f}, Case{12, 2, 0.118f}, Case{99, 2, 0.118f}}) {
        SCOPED_TRACE(purchases);
        Player().currentLevelCarUpgradeCount = purchases;
        // The handle turns false once its wheel is destroyed. Going from 0 to 4 purchases keeps
        // tier 0, yet the old wheel must still go.
        const Handle<CarWheel> oldWheel = car->wheels[0];
        car->UpdateUpgrades();
        Step(5);
        EXPECT_FLOAT_EQ(car->groundSpeedDamping, damping);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(car->defaultDisableObjects[i]->IsActiveSelf(), i == tier);
        EXPECT_FALSE(oldWheel);
        EXPECT_EQ(car->wheels.size(), 4U);
        EXPECT_NEAR(car->rb->Position().y, kRideHeight, 0.002f);
    }

    // The count is still 99 from the loop, so the last entry is the one in use.
    car->upgradeDatas.back().wheelPrefab = nullptr;
    car->UpdateUpgrades();
    Step(5);
    EXPECT_TRUE(car->wheels.empty());
}

TEST_F(CarUpgradesTest, TheFlashLightsTheCarsOwnMaterialAndRestoresIt) {
    Preferences::SetInt("UPGRADE_FX", 1);
    ASSERT_TRUE(ABsHandler::upgradeFX().on);
    AddCar();
    const Handle<Material> paint = car->object().GetComponentInChildren<Renderer>()->SharedMaterial();
    // Returns -1 while emission is off, which keeps that state apart from a black glow of 0.
    const auto glow = [&] { return paint->IsKeywordEnabled("_EMISSION") ? paint->GetColor("_EmissionColor").r : -1; };

    car->Flash(0.5f, 0, 0.2f);
    EXPECT_FLOAT_EQ(glow(), 1);
    EXPECT_FALSE(Material::Default()->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(PopShaderEffectManager::Instance());
    StepSeconds(0.1);
    // The glow falls linearly: 0.1 s into a fade of 0.2 s leaves 1 - 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(glow(), 0.5f, 0.01f);
    // Starts while the first flash still glows. The end state must be the paint from before both,
    // not the half-lit colour found here.
    car->Flash(0.5f, 0, 0.2f);
    StepSeconds(0.3);
    EXPECT_EQ(glow(), -1);
    EXPECT_EQ(paint->GetColor("_EmissionColor"), kBlack);

    car->Flash(0.5f, 5, 0.2f);
    // Updating the parts ends a running flash at once; no frame passes before the check.
    car->UpdateUpgrades();
    EXPECT_EQ(glow(), -1);
    EXPECT_EQ(car->object().GetComponentInChildren<Renderer>()->SharedMaterial(), paint);
}

TEST_F(CarUpgradesTest, WithoutItsExperimentThereIsNoFlash) {
    Preferences::SetInt("UPGRADE_FX", 0);
    AddCar();
    car->Flash(0.5f, 0, 0.2f);
    EXPECT_FALSE(car->object().GetComponentInChildren<Renderer>()->SharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(PopShaderEffectManager::Instance());
}

TEST_F(CarUpgradesTest, TheRocketCountChoosesOneSet) {
    AddCar();
    for (const auto& [count, thrust] : {std::pair(0, 0.0f), std::pair(1, 5.0f), std::pair(9, 12.0f)}) {
        Player().currentLevelRocketUpgradeCount = count;
        car->UpdateRocketUpgrades();
        EXPECT_EQ(car->rocketThrust, thrust);
        // Comparing thrusts shows that the chosen set is on and the others are off; at count 0 the
        // sets with thrust 5 and 12 must both be off.
        for (const auto& set : car->rocketSets) EXPECT_EQ(set->object().IsActiveSelf(), set->thrust == thrust);
    }
}

TEST_F(CarUpgradesTest, RocketsKickBurnComeOffSmoothlyAndExplodeOnTheGround) {
    Player().currentLevelRocketUpgradeCount = 2;
    AddCar();
    StepSeconds(0.5);
    // UpdateUpgrades writes this field, so the zero goes in after the car is set up. Without
    // damping the speed follows from kick and thrust alone.
    car->groundSpeedDamping = 0;
    int burnEnds = 0;
    const Subscription watch = car->OnEndUseRocket.Listen([&] { ++burnEnds; });
    car->UseRockets();
    // The second call must change nothing: the speed stays at one kick of 7 rather than 14.
    car->UseRockets();
    EXPECT_NEAR(Speed(), 7, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return burnEnds > 0; }, 1.6f));
    // A thrust of 12 over 1.5 s adds 18 to the kick of 7, and 25 / 1.04 is about 24.
    EXPECT_NEAR(Speed(), (7 + 12 * 1.5f) / 1.04f, 0.4f) << "spinning the wheels up takes 4 %";

    const Handle<CarRocket> rocket = car->object().GetComponentInChildren<CarRocket>();
    ASSERT_TRUE(StepUntil([&] { return !rocket->IsAttached(); }, 0.6f));
    EXPECT_THAT(rocket->transform().LocalPosition(), IsNear(Vec3(-1.3f, 0.5f, 0), 0.05f));
    EXPECT_NEAR(rocket->GetComponent<Rigidbody>()->LinearVelocity().x, -0.93f, 0.02f);
    EXPECT_TRUE(Effects("Explosion").empty());

    StepSeconds(1.5);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Effects("Explosion").size(), 2U);
    // The burn reports its end once, although two explosions follow.
    EXPECT_EQ(burnEnds, 1);
    EXPECT_TRUE(car->hasUsedRockets);
}

}  // namespace
}  // namespace vantrel
