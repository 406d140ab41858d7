/*
 * Plays the slingshot from finger to flight: a drag on the panel pulls the car, letting go
 * launches it or puts it back, and upgrades change the force and the look of the bands. Drag turns
 * ground points into screen points and leaves the finger down, so a test ends the pull itself with
 * OnPointerUp or by interrupting it. The car's position, the manager's state and the slingshot's
 * fields show the result.
 */
#include "../car/CarFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/car/ArcadeDamageSystem.h"
#include "game/slingshot/AimInputPanel.h"
#include "game/slingshot/RopeVisual.h"

namespace vantrel {
namespace {

class SlingshotTest : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        Graphics::SetDrawingEnabled(false);
        camera = Spawn<Camera>("Camera");
        // Twelve up, twelve back and tilted by 45 degrees, the camera looks straight at the
        // origin, where the car waits.
        camera->transform().SetPositionAndRotation({0, 12, -12}, Euler(45, 0, 0));
        panel = Spawn<AimInputPanel>("Panel");
        AddCar();
        StepSeconds(0.5);
    }

    /// Puts a finger on one point of the ground and moves it to another.
    void Drag(const Vec3& from, const Vec3& to) {
        // Both points are converted before the finger goes down, so the two belong to the same
        // view. The half second at the end gives the car time to reach the pull.
        const Vec2 start = camera->WorldToScreenPoint(from);
        const Vec2 end = camera->WorldToScreenPoint(to);
        panel->OnPointerDown({.position = start});
        panel->OnDrag({.position = end, .delta = end - start});
        StepSeconds(0.5);
    }

    Vec3 CarOnGround() const { return car->transform().Position() * Vec3(1, 0, 1); }
    const PropertyBlock& BandProperties() const { return slingshot->ropeRenderers[0]->properties; }

    Handle<Camera> camera;
    Handle<AimInputPanel> panel;
};

TEST_F(SlingshotTest, TheCarFollowsThePullAndFliesOffTheOtherWay) {
    // The pull is the finger's in world space, whichever way the slingshot faces.
    for (const float turn : {0.0f, 30.0f}) {
        SCOPED_TRACE(turn);
        slingshot->transform().SetRotation(Euler(0, turn, 0));
        // The second round starts from what the first left behind, so the slingshot, the band, the
        // state and the car are all renewed before the next pull.
        slingshot->ResetForRetry();
        slingshot->ropeVisual->isReleased = false;
        manager->GoToSlingshot();
        AddCar();
        StepSeconds(0.5);
        // The finger moves by (6, 0, -8), a length of 10, which is cut to 5 and gives (3, 0, -4).
        // Starting at x = 1 adds nothing, since the movement counts and not the point touched. The
        // nose points against the pull: (-3, 0, 4) / 5 = (-0.6, 0, 0.8).
        Drag({1, 0, 0}, {7, 0, -8});
        EXPECT_EQ(manager->gameState(), GameState::Aiming);
        EXPECT_THAT(car->transform().Position(), IsNear(Vec3(3, kRideHeight, -4), 0.01f));
        EXPECT_THAT(car->transform().Forward(), IsNear(Vec3(-0.6f, 0, 0.8f), 0.01f));
        EXPECT_THAT(slingshot->ropeVisual->B, IsNear(car->slingshotHook->Position(), 1e-4f));

        panel->OnPointerUp({});
        EXPECT_EQ(manager->gameState(), GameState::Flight);
        EXPECT_TRUE(car->damageSystem->damageEnabled);
        // Flight begins as the finger lifts, but the band still holds the car and lets go a little
        // later.
        EXPECT_FALSE(slingshot->ropeVisual->isReleased);
        EXPECT_TRUE(StepUntil([&] { return slingshot->ropeVisual->isReleased; }, 1.5f));
        EXPECT_THAT(Normalized(car->rb->LinearVelocity()), IsNear(Vec3(-0.6f, 0, 0.8f), 0.03f));
    }
    Restart();
    // One launch per round of the loop, and the count survives the restart.
    EXPECT_EQ(Preferences::GetInt("launchNum"), 2);
}

TEST_F(SlingshotTest, AShortOrForwardPullPutsTheCarBackAndTheNextGoesOnFromIt) {
    Drag(kZero, {3, 0, 4});
    // The forward part of the pull is dropped and the sideways part kept.
    EXPECT_THAT(CarOnGround(), IsNear(Vec3(3, 0, 0), 0.01f));
    EXPECT_FALSE(manager->holdXZPos || manager->holdRotationX || manager->holdRotationY || manager->holdRotationZ);
    panel->OnPointerUp({});
    StepSeconds(0.2);
    Drag(kZero, {-3, 0, -1});
    // The second pull adds to the first, although the car was put back: (3, 0, 0) + (-3, 0, -1) =
    // (0, 0, -1).
    EXPECT_THAT(CarOnGround(), IsNear(Vec3(0, 0, -1), 0.02f));
    panel->OnPointerUp({});
    StepSeconds(0.2);
    EXPECT_EQ(manager->gameState(), GameState::Slingshot);
    EXPECT_TRUE(manager->holdXZPos && manager->holdRotationY && manager->holdRotationZ);
    EXPECT_FALSE(manager->holdRotationX) << "the nose stays as the pull tilted it";
    EXPECT_THAT(CarOnGround(), IsNear(kZero, 0.02f));

    // On its own this is as short as the pull before it, which did not launch. Added to that one
    // it makes (0, 0, -2), which is enough.
    Drag(kZero, {0, 0, -1});
    panel->OnPointerUp({});
    EXPECT_EQ(manager->gameState(), GameState::Flight);
}

TEST_F(SlingshotTest, ALaunchCountBeyondItsRangeStaysAtTheTopAndIsLogged) {
    // The number is 2^32 + 1, which would become 1 if cut to 32 bits. It must instead be held at
    // the largest int, and the launch must not count past that.
    Files::WriteAtomically(dataFolder.Path() / "preferences.json", R"({"launchNum": 4294967297})");
    Drag(kZero, {0, 0, -5});
    panel->OnPointerUp({});
    EXPECT_EQ(Preferences::GetInt("launchNum"), std::numeric_limits<int>::max());
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("'launchNum' was 4294967297")));
}

TEST_F(SlingshotTest, TouchesBesideTheCarOrInAnotherStateDoNothing) {
    for (const auto& [state, touch] :
         {std::pair(GameState::Slingshot, Vec3(2.1f, 0, 0)), std::pair(GameState::Upgrade, kZero)}) {
        manager->SetGameState(state);
        Drag(touch, {0, 0, -5});
        panel->OnPointerUp({});
        EXPECT_EQ(manager->gameState(), state);
        EXPECT_THAT(CarOnGround(), IsNear(kZero, 0.01f));
    }
}

TEST_F(SlingshotTest, APullThatAnotherStateInterruptsLetsGoWithoutLaunching) {
    Drag(kZero, {0, 0, -5});
    manager->SetGameState(GameState::MajorUpgrade);
    // No OnPointerUp follows, so the pull has to end through the change of state and the panel
    // going inactive.
    panel->object().SetActive(false);
    StepSeconds(0.2);
    EXPECT_EQ(manager->gameState(), GameState::MajorUpgrade);
    EXPECT_FALSE(slingshot->isDragging);
    EXPECT_THAT(CarOnGround(), IsNear(kZero, 0.02f));
}

TEST_F(SlingshotTest, TheForceFollowsTheLevelsTierAndTheUniversesPips) {
    struct Case {
        int onLevel;
        int inUniverse;
        float force;
    };
    // The figures fit tiers of five purchases with forces 1600, 3400 and 17000, where each pip
    // goes a tenth of the way to the next tier. The level's count picks the tier, the universe's
    // count modulo 5 the pips. Thus 7 and 13 give tier 1 and 3 pips: 3400 + 0.3 * 13600 = 7480.
    // With 15 there are no pips, and 52 stays on the last tier.
    for (const auto& [onLevel, inUniverse, force] :
         {Case{0, 0, 1600}, Case{4, 4, 2320}, Case{7, 13, 7480}, Case{7, 15, 3400}, Case{52, 52, 17000}}) {
        Player().currentLevelSlingshotUpgradeCount = onLevel;
        Player().slingshotUpgradeCount = inUniverse;
        EXPECT_FLOAT_EQ(slingshot->LaunchForce(), force);
    }
}

TEST_F(SlingshotTest, BandsRepeatBeyondTheLastTier) {
    const auto band = [](const std::string& name) {
        return Resources::Shared<Material>(name, [&] { return Create<Material>("Standard/LitFade", name); });
    };
    const auto bandAfter = [&](int purchases) {
        Player().slingshotUpgradeCount = purchases;
        slingshot->UpdateUpgrades();
        return slingshot->ropeRenderers[0]->SharedMaterial()->Name();
    };
    slingshot->upgradeDatas.back().material = band("last");
    EXPECT_EQ(bandAfter(16), "last") << "with nothing to repeat";
    slingshot->repeatUpgradeDatas = {{.material = band("odd")}, {.material = band("even")}};
    // With five purchases to a tier, 14 is still in tier 2, the last. From tier 3 on the two
    // repeats take turns: 16 is odd, 21 even and 25 odd again.
    for (const auto& [purchases, name] :
         {std::pair(14, "last"), std::pair(16, "odd"), std::pair(21, "even"), std::pair(25, "odd")}) {
        EXPECT_EQ(bandAfter(purchases), name);
    }
}

TEST_F(SlingshotTest, FadesWithItsShadowAndAFlashShowsItForAMoment) {
    Preferences::SetInt("UPGRADE_FX", 1);
    const auto alpha = [&] { return BandProperties().GetColor("_Color").a; };
    EXPECT_NEAR(alpha(), 1, 0.01f);
    EXPECT_EQ(slingshot->ropeRenderers[0]->shadowCastingMode, ShadowCastingMode::On);
    slingshot->Hide();
    StepSeconds(1);
    EXPECT_NEAR(alpha(), 0, 0.001f);
    EXPECT_EQ(slingshot->ropeRenderers[0]->shadowCastingMode, ShadowCastingMode::Off);

    // After 0.1 s the flash is halfway through a change of 0.2 s, so it shows half of its peak of
    // 0.5. The band stays opaque for 0.2 s and then fades over 0.4 s, which makes 0.4 s the middle
    // of the fade and 0.7 s past its end.
    slingshot->FlashVisible(0.5f, 0.2f, 0.2f, 0.4f);
    StepSeconds(0.1);
    EXPECT_EQ(alpha(), 1);
    EXPECT_NEAR(BandProperties().GetFloat("_FlashAmount"), 0.25f, 0.05f);
    StepSeconds(0.3);
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_NEAR(alpha(), 0, 0.001f);
    EXPECT_EQ(BandProperties().GetFloat("_FlashAmount"), 0);
}

}  // namespace
}  // namespace vantrel
