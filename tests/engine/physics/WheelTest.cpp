/*
 * Puts a cart of 100 kg, on four sprung wheels or as a bare hull, on flat triangle meshes and
 * checks how it rests, rolls, slides, lands and steers. AddCart builds the cart and points body
 * and wheels at it, dropping the handles of an earlier one without destroying it. At a speed of
 * 100 the cart covers 2 m in each step of 0.02 s.
 */
#include "engine/math/Random.h"
#include "engine/physics/WheelCollider.h"
#include "support/PhysicsTest.h"

namespace vantrel {
namespace {

/// Where the default wheels carry 100 kg.
constexpr float kRideHeight = 0.38f + 0.35f - 100 * 9.81f / 4 / 7000;

class WheelTest : public PhysicsTest {
protected:
    void AddCart(const Vec3& position, bool withWheels = true) {
        body = Spawn<Rigidbody>("Cart");
        body->mass = 100;
        body->angularDamping = 3;
        body->SetInertiaTensor({160, 180, 100});
        body->SetCenterOfMass({0, -0.2f, 0});
        const Handle<MeshCollider> hull = body->object().AddComponent<MeshCollider>();
        hull->SetSharedMesh(Keep(BoxData({{0, 0.2f, 0}, {0.9f, 0.45f, 1.8f}})));
        hull->material.friction = 0.2f;
        wheels.clear();
        // The first two corners are the front pair, which the steering test turns. With 1.25 to
        // the front and to the back, the wheelbase is 2.5.
        for (const Vec3& corner : {Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(-1, 0, -1), Vec3(1, 0, -1)}) {
            if (!withWheels) break;
            wheels.push_back(Spawn<WheelCollider>("Wheel"));
            wheels.back()->transform().SetParent(&body->transform());
            wheels.back()->transform().SetLocalPosition(corner * Vec3(0.8f, 0, 1.25f));
        }
        body->SetPosition(position);
    }

    Handle<Rigidbody> body;
    std::vector<Handle<WheelCollider>> wheels;
};

TEST_F(WheelTest, RestsWithoutJitterOnTheGroundBelowATrigger) {
    const Handle<Collider> ground = AddGround(RoadMesh(20));
    // The trigger's top at 0.3 lies above the road, so a wheel that took it for ground would ride
    // too high.
    AddBox({0, 0, 0}, {10, 0.6f, 10})->SetTrigger(true);
    AddCart({0.3f, 1, 0.4f});
    StepSeconds(2);
    const Vec3 rest = body->Position();
    // Each spring gives way by its quarter of the weight, 245 / 7000 = 0.035, so the ride height
    // is 0.38 + 0.35 - 0.035, about 0.695.
    EXPECT_THAT(rest, IsNear(Vec3(0.3f, kRideHeight, 0.4f), 1e-3f));
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        ASSERT_THAT(body->transform().Position(), IsNear(rest, 1e-4f));
    }
    EXPECT_EQ(wheels[0]->GroundHit().value().collider, ground);
    EXPECT_NEAR(wheels[0]->GroundHit()->force, 245, 1);
    EXPECT_NEAR(wheels[0]->WorldPose().position.y, 0.38f, 1e-3f);
}

TEST_F(WheelTest, SpinsUpAndRunsStraightAndLevelAt100MetresASecond) {
    AddGround(RoadMesh(400));
    AddCart({0.3f, kRideHeight, 0});
    body->SetLinearVelocity({0, 0, 100});
    StepPhysics(3);
    // The wheels start without spin, so their treads lag behind the road until friction has sped
    // them up.
    EXPECT_LT(wheels[0]->GroundHit().value().forwardSlip, -0.5f);
    StepPhysics(50);
    for (int step = 0; step < 100; ++step) {
        StepPhysics();
        ASSERT_NEAR(body->Position().y, kRideHeight, 0.003f);
    }
    EXPECT_NEAR(body->Position().x, 0.3f, 0.05f);
    EXPECT_GT(body->LinearVelocity().z, 95);
    EXPECT_NEAR(wheels[0]->Rpm(), body->LinearVelocity().z / (2 * kPi * 0.38f) * 60, 5);
    EXPECT_NEAR(wheels[0]->GroundHit().value().forwardSlip, 0, 0.01f);
}

TEST_F(WheelTest, AHullSlidesOverTriangleSeamsWithoutABump) {
    AddGround(RoadMesh(400));
    // The hull's underside is 0.25 below the body, so it starts out touching the road.
    AddCart({0.3f, 0.25f, 0}, false);
    StepPhysics(20);
    body->SetLinearVelocity({3, 0, 100});
    for (int step = 0; step < 150; ++step) {
        StepPhysics();
        ASSERT_LT(std::abs(body->LinearVelocity().y), 0.5f) << step;
    }
    EXPECT_GT(body->LinearVelocity().z, 92);
}

TEST_F(WheelTest, NoThrowAt100MetresASecondPassesThroughTheGround) {
    AddGround(RoadMesh(100));
    for (int attempt = 0; attempt < 100; ++attempt) {
        AddCart({Random::Range(-5.0f, 5.0f), Random::Range(3.0f, 5.0f), 0});
        body->SetRotation(Random::Rotation());
        // Even the flattest throw, 15 degrees down, sinks by about 26 a second and meets the
        // ground within the 0.4 s stepped below. The hull is 0.9 thick and moves 2 a step, so
        // positions at the steps alone could miss the ground.
        body->SetLinearVelocity(Euler(Random::Range(15.0f, 90.0f), 0, 0) * kForward * 100.0f);
        Step(2, 0.2);
        ASSERT_GT(body->Position().y, 0) << attempt;
        DestroyImmediate(Handle(&body->object()));
    }
}

TEST_F(WheelTest, SteersOnItsGeometricCircleWhenSlowAndRunsTheSameTwice) {
    std::vector<Vec3> ends;
    for (int run = 0; run < 2; ++run) {
        Restart();
        AddGround(RoadMesh(60));
        AddCart({0, kRideHeight, 0});
        wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
        body->SetLinearVelocity({0, 0, 6});
        StepSeconds(2);
        const float turnRadius = Length(body->LinearVelocity()) / body->AngularVelocity().y;
        // Front wheels turned by 10 degrees at a wheelbase of 2.5 give a circle of about 14.2; the
        // radius driven is the speed over the yaw rate.
        EXPECT_NEAR(turnRadius, 2.5f / std::tan(10 * kDegToRad), 3);
        EXPECT_GT(body->Position().x, 2);
        ends.push_back(body->Position());
    }
    // No tolerance here: after a Restart the same input must end in the same place.
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace vantrel
