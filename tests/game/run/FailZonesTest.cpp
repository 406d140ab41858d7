/*
 * Covers the two kinds of zone that react to where the car is. The fail trigger is driven without
 * simulation: a helper places the car, raises the flight event once and reads the game state. The
 * volume sensor runs under real physics, with the car falling or being moved into a box of water
 * or snow while listeners count the entries. Both fixtures build on the car fixture and set up
 * their zone before adding the car.
 */
#include "dorvan/paths/PathContainer.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "game/app/AudioManager.h"
#include "game/car/CarFixture.h"
#include "game/run/FlagPole.h"
#include "game/run/OffTrackFailTrigger.h"
#include "game/run/TerrainVolumeSensor.h"
#include "track/Track.h"

namespace vantrel {
namespace {

using FailMode = OffTrackFailTrigger::FailMode;

class OffTrackFailTriggerTest : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        manager->flagPolePrefab = Resources::Shared<FlagPole>("Flag", [] {
            Handle<FlagPole> flag = SceneObject::CreateTemplate("Flag")->AddComponent<FlagPole>();
            flag->pole = &flag->transform();
            return flag;
        });
        Spawn<AudioManager>("Audio");
        trigger = Spawn<OffTrackFailTrigger>("Trigger");
        // The null entry shows that gaps in the list are skipped. The roads run straight for 200
        // m, one at height 30 and x = 0, the other at height 60 and x = 40.
        trigger->tracksToCheck = {nullptr, AddTrack({0, 30, 0}), AddTrack({40, 60, 0})};
        trigger->transform().SetPosition({0, 20, 100});
        // Around the trigger's position this spans x from -10 to 10, y from 10 to 30 and z from 90
        // to 110.
        trigger->boundsSize = {20, 20, 20};
        AddCar();
        Step();
    }

    static Handle<Track> AddTrack(const Vec3& start) {
        const auto object = SceneObject::Create("Track");
        object->AddComponent<Dorvan::PathContainer>()->SetBezierPath(
            Dorvan::BezierPath(std::vector{start, start + kForward * 200.0f}));
        return object->AddComponent<Track>();
    }

    /// Whether a frame of flight there ends the run.
    bool Fails(const Vec3& position, float verticalSpeed = -1) {
        // The state is set anew on each call, since an earlier failure leaves it at Failed.
        manager->SetGameState(GameState::Flight);
        car->SetPositionAndRotation(position, kIdentity);
        car->rb->SetLinearVelocity(kUp * verticalSpeed);
        manager->OnFlight.Raise();
        return manager->gameState() == GameState::Failed;
    }

    Handle<OffTrackFailTrigger> trigger;
};

// The near road lies at 30: a car at 25.5 is 4.5 m below and goes on, one at 24.5 is 5.5 m below
// and fails. At (0, 28, 95) the car is inside the box but just 2 m below the road, so the combined
// mode lets it pass.
TEST_F(OffTrackFailTriggerTest, EachModeFailsAFallingCarInItsOwnRegion) {
    const struct {
        FailMode mode;
        Vec3 position;
        float verticalSpeed;
        bool fails;
    } cases[] = {
        {FailMode::BelowTrackGlobal, {0, 25.5f, 10}, -1, false},  // below the far road, but the near one decides
        {FailMode::BelowTrackGlobal, {0, 24.5f, 20}, -1, true},
        {FailMode::BelowTrackGlobal, {0, 10, 30}, 0, false},
        {FailMode::BelowTrackGlobal, {40, 50, 40}, -1, true},
        {FailMode::InsideBoundsAndBelowTrack, {0, 20, 50}, -1, false},
        {FailMode::InsideBoundsAndBelowTrack, {0, 28, 95}, -1, false},
        {FailMode::InsideBoundsAndBelowTrack, {0, 20, 100}, -1, true},
        {FailMode::InsideBoundsOnly, {0, 28, 105}, -1, true},
        {FailMode::InsideBoundsOnly, {0, 20, 111}, -1, false},
    };
    for (const auto& [mode, position, verticalSpeed, fails] : cases) {
        trigger->failMode = mode;
        // Lets the trigger's waiting time run out. Neighbouring cases also lie at least 5 m apart,
        // so each one is evaluated afresh.
        StepSeconds(0.1);
        EXPECT_EQ(Fails(position, verticalSpeed), fails) << position.z;
    }
}

TEST_F(OffTrackFailTriggerTest, AResultStandsUntilTimeHasPassedAndTheCarHasMoved) {
    EXPECT_FALSE(Fails({0, 25.5f, 10}));
    EXPECT_FALSE(Fails({0, 10, 10})) << "too soon";
    StepSeconds(0.1);
    // At 24 the car is 6 m below the road and would fail, but it has moved just 1.5 m from 25.5,
    // the last place evaluated. At 23 it has moved 2.5 m, which is enough.
    EXPECT_FALSE(Fails({0, 24, 10})) << "too near";
    manager->maxDistancePosition = {0, 26, 0};
    ASSERT_TRUE(Fails({0, 23, 10}));
    EXPECT_EQ(manager->flagPole->transform().Position().y, 26) << "the flag stays in the air";
}

class TerrainVolumeSensorTest : public CarFixture {
protected:
    static constexpr float kSurface = 20;

    /// In a box 100 m wide that reaches from y = 0 to 40.
    void AddVolume(TerrainVolumeSensor::VolumeType type) {
        const auto terrain = Spawn<Dorvan::GPUTerrainGenerator>("Terrain", [](Dorvan::GPUTerrainGenerator& idle) {
            idle.SetEnabled(false);
            // The offset puts the middle of the 40 m high box at y = 20, so the surface lies
            // halfway up.
            idle.boundsOffset = kUp * kSurface;
            idle.boundsSize = {100, 40, 100};
        });
        sensor = SceneObject::Create("Volume", &terrain->transform())->AddComponent<TerrainVolumeSensor>();
        sensor->volumeType = type;
        sensor->transform().SetPosition(kUp * kSurface);
        AddCar({3, kSurface + 1, 4});
        car->OnHitWater.Add(car.Get(), [this] { ++waterHits; });
        car->OnHitSnow.Add(car.Get(), [this] { ++snowHits; });
    }

    void MoveCar(const Vec3& position) {
        car->SetPositionAndRotation(position, kIdentity);
        // Physics has to run before the sensor notices the new position.
        StepPhysics(2);
    }

    Handle<TerrainVolumeSensor> sensor;
    int waterHits = 0;
    int snowHits = 0;
};

TEST_F(TerrainVolumeSensorTest, WaterSplashesOnceAtItsSurfaceAndBearsTheCar) {
    AddVolume(TerrainVolumeSensor::VolumeType::Water);
    // The car starts 1 m above the surface, a fall of about 0.45 s.
    ASSERT_TRUE(StepUntil([&] { return car->isInWater; }, 1));
    ASSERT_EQ(Effects("Splash").size(), 1U);
    EXPECT_THAT(Effects("Splash")[0]->transform().Position(), IsNear(Vec3(3, kSurface, 4), 0.01f));
    EXPECT_THAT(Effects("Splash")[0]->transform().Forward(), IsNear(kUp, 1e-4f));
    EXPECT_EQ(waterHits, 1);

    StepSeconds(6);
    // At rest the lift, which grows with depth, equals the weight; so the depth is weight /
    // waterBouyancy.
    EXPECT_NEAR(car->rb->Position().y, kSurface - car->rb->mass * 9.81f / car->waterBouyancy, 0.02f);
    EXPECT_TRUE(Effects("Splash").empty());
}

TEST_F(TerrainVolumeSensorTest, SnowDragsWithoutASplashAndOnlyInsideThePaddedBoxBelowTheCeiling) {
    AddVolume(TerrainVolumeSensor::VolumeType::Snow);
    StepSeconds(2.5);
    // The fall settles where drag cancels gravity: speed * snowDrag = 9.81.
    EXPECT_NEAR(Speed(), 9.81f / car->snowDrag, 0.2f);
    EXPECT_TRUE(Effects("Splash").empty());

    sensor->ceilingMode = TerrainVolumeSensor::CeilingMode::ManualValue;
    sensor->manualCeilingY = 15;
    // The box ends at 50, yet 49.5 counts as outside and 48.5 as inside, on the x and z sides
    // alike. The third point lies 1 m above the ceiling of 15.
    for (const Vec3& outside : {Vec3(49.5f, 10, 0), Vec3(0, 10, -49.5f), Vec3(0, 16, 0)}) {
        MoveCar({48.5f, 10, 0});
        EXPECT_TRUE(car->isInSnow);
        MoveCar(outside);
        EXPECT_FALSE(car->isInSnow);
    }
    // The first fall counts once. The first move stays within the snow and adds nothing; the
    // second and third come back from outside and add one each.
    EXPECT_EQ(snowHits, 3);
    EXPECT_EQ(waterHits, 0);
}

}  // namespace
}  // namespace vantrel
