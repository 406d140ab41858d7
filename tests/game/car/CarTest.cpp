/*
 * Runs the whole car in simulated physics and checks its motion, its contacts and the effects they
 * cause. A test adjusts the template or the save record first, then adds a car, gives it a
 * velocity or a launch, steps time and compares the result with a value worked out from the
 * fixture's numbers. The order matters because a car takes its tier and its settings when it is
 * made. The run controller does not act by itself, so tests that need the flight state set it by
 * hand.
 */
#include "CarFixture.h"
#include "dorvan/surface/SurfaceEvents.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "game/car/CarWheel.h"

namespace vantrel {
namespace {

using CarTest = CarFixture;

TEST_F(CarTest, SettlesOnItsWheelsAndRestsStill) {
    AddCar({0, 1, 0});
    StepSeconds(2);
    const Vec3 rest = car->transform().Position();
    EXPECT_THAT(rest, IsNear(Vec3(0, kRideHeight, 0), 0.01f));
    for (int frame = 0; frame < 300; ++frame) {
        // Frames of 1/144 s test the position as it is shown from frame to frame: a car at rest
        // must not tremble by more than a tenth of a millimetre.
        Step(1, 1.0 / 144);
        ASSERT_NEAR(car->transform().Position().y, rest.y, 1e-4f);
    }
    // With nothing holding it, the ground damping nudges a standing car backwards by millimetres.
    EXPECT_THAT(car->transform().Position(), IsNear(rest, 0.01f));
    for (const Handle<CarWheel>& wheel : car->wheels) {
        EXPECT_NEAR(wheel->mesh->Position().y, 0.38f, 0.002f);
        EXPECT_FALSE(wheel->smokeParticleSystem->emissionEnabled);
    }
}

TEST_F(CarTest, AWeakLaunchKicksRunsStraightAndComesToADeadStop) {
    int slowNotices = 0;
    const Subscription watch = Car::onReachedShowAutoFinishButtonThresholdSpeed.Listen([&] { ++slowNotices; });
    AddCar();
    Launch();
    StepSeconds(0.5);
    // The energy of a spring gives pull times the root of force over mass: 5 * sqrt(1600 / 100) =
    // 20 m/s, with 2 m/s allowed for losses.
    EXPECT_NEAR(Speed(), 5 * std::sqrt(1600.0f / 100), 2);
    ASSERT_TRUE(StepUntil([&] { return Speed() < 0.01f; }, 15));
    EXPECT_NEAR(car->distanceTravelled, 80, 12);
    EXPECT_NEAR(car->transform().Position().x, 0, 0.1f);
    // The speed stays below the threshold once it has fallen past it, but the notice must come a
    // single time.
    EXPECT_EQ(slowNotices, 1);

    const Vec3 rest = car->transform().Position();
    StepSeconds(3);
    EXPECT_THAT(car->transform().Position(), IsNear(rest, 0.01f));
}

TEST_F(CarTest, FliesOffARampAndLandsOnItsWheelsInEveryTier) {
    // The ramp begins level at z = 30 and steepens to 2.5 m at z = 46. Past z = 47 the road is
    // back at zero, so the car leaves the edge in the air.
    road->SetSharedMesh(RoadMesh(700, [](float z) { return z > 30 && z < 47 ? 2.5f * Square((z - 30) / 16) : 0; }));
    for (const int upgrades : {0, 5, 10}) {
        SCOPED_TRACE(upgrades);
        Player().currentLevelCarUpgradeCount = Player().currentLevelSlingshotUpgradeCount = upgrades;
        // The car is made anew in each round but the slingshot is not, so it has to be reset after
        // the record has changed.
        slingshot->ResetForRetry();
        AddCar();
        Launch();
        ASSERT_TRUE(StepUntil([&] { return car->distanceTravelled > 50; }, 6));
        EXPECT_FALSE(car->isGrounded);
        ASSERT_TRUE(StepUntil([&] { return car->isGrounded; }, 8));
        StepSeconds(3);
        EXPECT_TRUE(car->isGrounded);
        EXPECT_GT(car->transform().Up().y, 0.95f);
        EXPECT_GT(car->transform().Forward().z, 0.95f);
        EXPECT_GT(car->rb->LinearVelocity().z, 3);
    }
}

TEST_F(CarTest, SteersAtAnySpeedWithoutSpinningOrRollingOver) {
    manager->SetGameState(GameState::Flight);
    for (const auto& [upgrades, speed] :
         {std::pair(0, 10.0f), std::pair(0, 30.0f), std::pair(5, 45.0f), std::pair(10, 80.0f)}) {
        SCOPED_TRACE(speed);
        Player().currentLevelCarUpgradeCount = upgrades;
        AddCar();
        car->rb->SetLinearVelocity(kForward * speed);
        StepSeconds(0.5);
        car->aeroFactor = 0;  // as while a finger is on the joystick
        Input::PushKey(Key::RightArrow, true);
        StepSeconds(1);
        car->aeroFactor = prefab->aeroFactor;
        Input::PushKey(Key::RightArrow, false);
        EXPECT_GT(car->rb->LinearVelocity().x, 4);
        // No step has run since the key was let go, so this still sees the wheels as they were in
        // the turn: the rear ones do not steer.
        EXPECT_EQ(car->rearWheels[0]->wheelCollider->steerAngle, 0);
        StepSeconds(1);
        EXPECT_GT(car->transform().Up().y, 0.99f);
        // A second after the key is released the car must point where it is going again, not slide
        // at an angle.
        EXPECT_LT(Angle(car->transform().Forward(), car->rb->LinearVelocity()), 3);
    }
}

TEST_F(CarTest, AirControlYawsAnUprightCarRollsAnUpturnedOneAndOnlyInFlight) {
    struct Case {
        GameState state;
        float roll;
        Vec3 torque;  ///< in the car's axes
    };
    // The aerodynamic turning and the damping would change the spin as well; without them it comes
    // from the control torque alone.
    prefab->aeroFactor = 0;
    prefab->GetComponent<Rigidbody>()->angularDamping = 0;
    // Upright, the right key gives 500 of yaw. Upturned, it gives 500 of roll and a quarter of the
    // yaw, 125. Outside flight the keys do nothing.
    for (const auto& [state, roll, torque] :
         {Case{GameState::Flight, 0, {500, 500, 0}}, Case{GameState::Flight, 180, {500, 125, -500}},
          Case{GameState::Failed, 0, kZero}}) {
        manager->SetGameState(state);
        Input::PushKey(Key::RightArrow, true);
        Input::PushKey(Key::UpArrow, true);
        AddCar({0, 50, 0}, Euler(0, 0, roll));
        StepPhysics(2);  // the first only reads the keys
        // The angular velocity is in world axes; the inverse rotation brings it into the car's
        // own, in which the torques are listed. Multiplying by the inertia and dividing by one
        // physics step then gives the torque.
        const Vec3 spin = Inverse(car->rb->Rotation()) * car->rb->AngularVelocity();
        EXPECT_THAT(spin * Vec3(160, 180, 100) / Time::kFixedDelta, IsNear(torque, 5));
    }
}

TEST_F(CarTest, TheLeadingEndTurnsIntoTheMotionAtItsTiersTilt) {
    struct Case {
        int upgrades;
        float speed;
        float pitch;  ///< positive is nose down
    };
    // Without gravity the direction of motion stays level, so the tilt has a fixed angle to settle
    // at.
    prefab->GetComponent<Rigidbody>()->useGravity = false;
    // Going backwards at -40 m/s the expected rotation has no yaw: the car goes on tail first and
    // is not swung round.
    for (const auto& [upgrades, speed, pitch] : {Case{0, 40, 60}, Case{5, 40, -30}, Case{5, -40, -30}}) {
        Player().currentLevelCarUpgradeCount = upgrades;
        AddCar({0, 50, 0});
        car->rb->SetLinearVelocity(kForward * speed);
        StepSeconds(4);
        EXPECT_LT(Angle(car->transform().Rotation(), Euler(pitch, 0, 0)), 1);
    }
}

TEST_F(CarTest, ACrashSparksAndScrapesAndEachFrameReportsTheGroundOnce) {
    // Without wheels the car slides on its hull, so the body counts as grounded while the car
    // itself does not.
    prefab->upgradeDatas[0].wheelPrefab = nullptr;
    road->object().tag = "Asphalt";
    AddCar({0, 1, 0});
    int impacts = 0;
    int scrapes = 0;
    int reports = 0;
    const Subscription onImpact = car->OnImpact.Listen([&](const ContactPoint&) { ++impacts; });
    const Subscription onScrape = car->OnScrape.Listen([&] { ++scrapes; });
    const Subscription onReport = Dorvan::SurfaceEvents::OnContact.Listen([&](const auto&) { ++reports; });
    car->rb->SetLinearVelocity({0, -8, 15});
    StepSeconds(1);
    EXPECT_GT(impacts, 0);
    EXPECT_FALSE(Effects("Spark").empty());
    EXPECT_TRUE(car->isBodyGrounded);
    EXPECT_FALSE(car->isGrounded);

    scrapes = reports = 0;
    // A single long frame holds five physics steps. Scraping is raised in each of them, the
    // surface report once for the frame.
    Step(1, 5 * Time::kFixedDelta);
    EXPECT_EQ(scrapes, 5);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(car->dragSparks->emissionEnabled);
    EXPECT_NEAR(car->dragSparks->rateOverTime, Speed() * 10, 1);

    // Thrown up at 20 m/s the car would need about 4 s to come down, so after 2.5 s it is still in
    // the air and the sparks have had time to disappear.
    car->rb->SetLinearVelocity({0, 20, 0});
    StepSeconds(2.5);
    EXPECT_FALSE(car->isBodyGrounded);
    EXPECT_FALSE(car->dragSparks->emissionEnabled);
    EXPECT_TRUE(Effects("Spark").empty());
}

TEST_F(CarTest, OnlyAReboundTowardsTheStartIsClamped) {
    prefab->aeroFactor = 0;
    prefab->GetComponent<Rigidbody>()->SetInertiaTensor(kZero);
    AddBox({0, 50, 0}, {20, 20, 2})->material.bounciness = 1;
    // The wall gives back the full speed. From the start's side 30 m/s would return as -30 and is
    // held to -10; from the far side the car rebounds forwards and keeps its 30.
    for (const auto& [speed, rebound] : {std::pair(30.0f, -10.0f), std::pair(-30.0f, 30.0f)}) {
        AddCar({0, 50, -speed / 5});
        car->rb->SetLinearVelocity(kForward * speed);
        StepSeconds(0.4);
        EXPECT_NEAR(car->rb->LinearVelocity().z, rebound, 0.5f);
    }
}

TEST_F(CarTest, SplashesIntoWaterOnceAndFloats) {
    // The box is 20 high about y = 20, so the water's surface lies at y = 30.
    const Handle<Collider> lake = AddBox({0, 20, 0}, {50, 20, 50});
    lake->SetTrigger(true);
    lake->object().tag = "Water";
    lake->object().SetLayer(kWaterLayer);
    prefab->aeroFactor = 0;
    AddCar({0, 31, 0});
    int splashes = 0;
    const Subscription watch = car->OnHitWater.Listen([&] { ++splashes; });
    StepSeconds(1);
    const Transform& splash = Effects("Splash").at(0)->transform();
    EXPECT_THAT(splash.Position(), IsNear(Vec3(0, 30.3f, 0), 0.01f));
    EXPECT_THAT(splash.Forward(), IsNear(kUp, 0.01f));
    StepSeconds(6);
    // The car bobs through the surface while it comes to rest, which must not count as further
    // hits.
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(car->isInWater);
    // At rest the buoyancy carries the weight: 100 * 9.81 / 2000 = 0.49 m below the surface.
    EXPECT_NEAR(car->rb->Position().y, 30 - 100 * 9.81f / 2000, 0.02f);

    car->rb->SetPosition({0, 60, 0});
    StepPhysics(2);
    EXPECT_FALSE(car->isInWater);
}

TEST_F(CarTest, SnowSlowsTheCarAndSmothersItsTyreSmoke) {
    AddCar();
    // The car faces along z, so this is a pure sideways slide, which makes the tyres smoke.
    car->rb->SetLinearVelocity({30, 0, 0});
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(car->wheels[1]->smokeParticleSystem->rateOverTime, 80);

    // The drift reaches up to y = 1, above the car's ride height of 0.695, so the car is inside it
    // from the start.
    const Handle<Collider> drift = AddBox(kZero, {100, 2, 100});
    drift->SetTrigger(true);
    drift->object().tag = "Snowdrift";
    StepSeconds(0.4);
    EXPECT_TRUE(car->isInSnow);
    EXPECT_LT(Speed(), 9);
    EXPECT_FALSE(car->wheels[1]->smokeParticleSystem->emissionEnabled);
}

}  // namespace
}  // namespace vantrel
