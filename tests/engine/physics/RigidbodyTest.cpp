/*
 * Steps small scenes of rigid bodies and compares speeds, positions and notices with values worked
 * out by hand. The sums rest on a physics step of 0.02 s, so that 50 steps make a second, and on
 * the mass of 4 that AddBody gives. A Recorder, attached before the steps it is to watch, gathers
 * the contact and trigger notices of its object for the checks afterwards.
 */
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListener.h"
#include "support/PhysicsTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

/// Notes each notice that differs from the one before.
class Recorder : public Component, public PhysicsListener {
public:
    std::vector<std::string> heard;
    Collision entry;
    Collision latest;
    std::function<void()> reaction = [] {};

private:
    // Stay notices repeat from step to step, so equal neighbours are folded into one and the lists
    // do not depend on the number of steps. The reaction runs for folded notices too, which lets a
    // test act on a repeated stay.
    void Note(const std::string& notice) {
        if (heard.empty() || heard.back() != notice) heard.push_back(notice);
        reaction();
    }

    void OnCollisionEnter(const Collision& collision) override {
        entry = collision;
        Note("hit");
    }
    void OnCollisionStay(const Collision& collision) override {
        latest = collision;
        Note("rest");
    }
    void OnCollisionExit(const Collision&) override { Note("part"); }
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Name()); }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    void OnTriggerExit(Collider&) override { Note("exit"); }
};

class RigidbodyTest : public PhysicsTest {
protected:
    static Handle<Rigidbody> AddBody(const Vec3& position, bool gravity = true) {
        return AddBox(position)->object().AddComponent<Rigidbody>([&](Rigidbody& body) {
            body.SetName("Body");
            body.mass = 4;
            body.angularDamping = 0;
            body.useGravity = gravity;
        });
    }
};

TEST_F(RigidbodyTest, ForceModesDifferInMassAndInTime) {
    struct Case {
        ForceMode mode;
        float speed;
        float spin;
    };
    // With a mass of 4 and an inertia of 2 about z, a force of 4 lasting one step gives 4 / 4 *
    // 0.02 = 0.02, and the torque 4 / 2 * 0.02 = 0.04. An acceleration leaves out the mass, 4 *
    // 0.02 = 0.08; an impulse leaves out the time, 1 and 2; a velocity change leaves out both.
    for (const auto& [mode, speed, spin] :
         {Case{ForceMode::Force, 0.02f, 0.04f}, Case{ForceMode::Acceleration, 0.08f, 0.08f},
          Case{ForceMode::Impulse, 1, 2}, Case{ForceMode::VelocityChange, 4, 4}}) {
        const Handle<Rigidbody> body = AddBody({0, 0, 10 * static_cast<float>(mode)}, false);
        // The quarter turn points the body's z axis along the world's x, so the torque about z
        // shows as spin about right.
        body->SetRotation(Euler(0, 90, 0));
        body->SetInertiaTensor({5, 5, 2});
        body->AddForce({0, 4, 0}, mode);
        body->AddRelativeTorque({0, 0, 4}, mode);
        // One step would do for the force; the others show that it is not applied again.
        StepPhysics(3);
        EXPECT_THAT(body->LinearVelocity(), IsNear(kUp * speed, 1e-4f));
        EXPECT_THAT(body->AngularVelocity(), IsNear(kRight * spin, 1e-3f));
        EXPECT_THROW(body->AddForce(Vec3(kInfinity), mode), std::invalid_argument);
    }
}

TEST_F(RigidbodyTest, StrongDampingSlowsWithoutStoppingAndSpinIsLimited) {
    const Handle<Rigidbody> body = AddBody(kZero, false);
    body->linearDamping = 2.5f;
    body->SetLinearVelocity({10, 0, 0});
    body->SetAngularVelocity({0, 50, 0});
    StepPhysics(50);
    // Each step divides the speed by 1 + 2.5 * 0.02 = 1.05, which can never carry it past zero;
    // after 50 steps 10 has become about 0.87.
    EXPECT_NEAR(body->LinearVelocity().x, 10 / std::pow(1.05f, 50.0f), 1e-3f);
    EXPECT_NEAR(body->AngularVelocity().y, 7, 0.01f);
}

TEST_F(RigidbodyTest, BodiesGlideBetweenStepsEvenBelowAMovingBody) {
    const Handle<Rigidbody> child = AddBody({5, 0, 0}, false);
    const Handle<Rigidbody> parent = AddBody(kZero, false);
    child->transform().SetParent(&parent->transform());
    parent->SetLinearVelocity({0, 0, 72});
    child->SetLinearVelocity({0, 14.4f, 0});
    StepPhysics(2);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 parentWas = parent->transform().Position();
        const Vec3 childWas = child->transform().Position();
        // A frame of 1/144 s is shorter than a physics step, so the transforms must also move in
        // frames without one: 72 / 144 = 0.5 and 14.4 / 144 = 0.1. The child keeps its own course
        // and does not pick up the parent's motion.
        Step(1, 1.0 / 144);
        EXPECT_THAT(parent->transform().Position() - parentWas, IsNear(Vec3(0, 0, 0.5f), 1e-3f));
        EXPECT_THAT(child->transform().Position() - childWas, IsNear(Vec3(0, 0.1f, 0), 1e-3f));
    }

    parent->transform().SetPosition({0, 0, -100});
    StepPhysics();
    // The speed outlasts the teleport, so one step adds 72 * 0.02 = 1.44.
    EXPECT_NEAR(parent->Position().z, -100 + 1.44f, 1e-3f) << "moving the transform teleports";
}

TEST_F(RigidbodyTest, ALandingIsReportedWithItsWholeImpulseAndItsOwnCollider) {
    const Handle<Collider> ground = AddGround(RoadMesh(20));
    const Handle<Rigidbody> body = AddBody({1, 3, 1});
    const Handle<BoxCollider> foot = AddBox({1, 2, 1}, {2, 1, 2});
    foot->transform().SetParent(&body->transform());
    const auto onBody = body->object().AddComponent<Recorder>();
    const auto onFoot = foot->object().AddComponent<Recorder>();
    const auto onGround = ground->object().AddComponent<Recorder>();
    body->SetInertiaTensor(kZero);
    body->SetLinearVelocity({0, -20, 0});
    StepPhysics(50);

    // Weighted by volume, the body's box of 1 at height 0 and the foot's box of 4 at -1 balance at
    // -4 / 5 = -0.8.
    EXPECT_NEAR(body->CenterOfMass().y, -0.8f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 1.5f, 0.02f);
    // The foot's underside starts 1.5 above the road. Four steps of gravity, 0.1962 each, raise
    // the speed from 20 to about 20.8 by the time it lands, and the impulse stops all of that.
    EXPECT_NEAR(onBody->entry.impulse.y, 4 * 20.8f, 2);
    EXPECT_NEAR(onBody->latest.impulse.y, 4 * 9.81f * Time::kFixedDelta, 0.02f);
    const ContactPoint& contact = onBody->latest.contacts.at(0);
    EXPECT_EQ(contact.thisCollider, foot);
    EXPECT_EQ(contact.otherCollider, ground);
    EXPECT_NEAR(contact.point.y, 0, 0.02f);
    // The normal points away from the other collider, so the ground's recorder sees it the other
    // way round.
    EXPECT_THAT(contact.normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(onGround->latest.contacts.at(0).normal, IsNear(kDown, 0.01f));

    body->SetLinearVelocity({0, 9, 0});
    StepPhysics(5);
    for (const auto& recorder : {onBody, onFoot, onGround})
        EXPECT_THAT(recorder->heard, ElementsAre("hit", "rest", "part"));
}

TEST_F(RigidbodyTest, AColliderTakenOffABodyStaysBehindEvenWhenTheBodyDies) {
    const Handle<Rigidbody> body = AddBody({9, 0, 0}, false);
    const Handle<Collider> part = AddBox({0, 0, 5});
    part->transform().SetParent(&body->transform());
    StepPhysics();
    // No step runs between letting go and destroying, so the part must outlive the body without
    // one in between.
    part->transform().SetParent(nullptr);
    DestroyImmediate(Handle(&body->object()));
    StepPhysics();
    EXPECT_EQ(Physics::Raycast({}).value().collider, part);
}

TEST_F(RigidbodyTest, MaterialsDecideSlideAndBounce) {
    AddBox({0, -0.5f, 0}, {100, 1, 100})->material.friction = 0.5f;
    const Handle<Rigidbody> slider = AddBody({0, 0.5f, 0});
    slider->GetComponent<Collider>()->material.friction = 0.4f;
    slider->SetLinearVelocity({0, 0, 10});
    const Handle<Rigidbody> ball = Spawn<Rigidbody>("Ball");
    ball->object().AddComponent<SphereCollider>()->material.bounciness = 0.8f;
    ball->SetPosition({5, 0.6f, 0});
    ball->SetLinearVelocity({0, -20, 0});
    StepPhysics(50);
    // The two frictions multiply to 0.2, which takes 0.2 * 9.81 off the speed in one second.
    EXPECT_NEAR(slider->LinearVelocity().z, 10 - 0.2f * 9.81f, 0.1f);
    // The ball bounces back with 0.8 * 20 = 16, and gravity takes 9.81 off that during the second.
    EXPECT_NEAR(ball->LinearVelocity().y, 16 - 9.81f, 0.3f);
}

TEST_F(RigidbodyTest, AThinTriggerNoticesAFastBodyWithoutSlowingIt) {
    const Handle<Collider> gate = AddBox({0, 0, 11}, {10, 10, 0.1f});
    gate->SetTrigger(true);
    AddBox({0, 4, 11});  // static, so it goes unnoticed
    const Handle<Rigidbody> body = AddBody(kZero, false);
    const auto onGate = gate->object().AddComponent<Recorder>();
    const auto onBody = body->object().AddComponent<Recorder>();
    // The body moves 2 a step and is 1 long: at z = 10 it ends at 10.5 and at 12 it begins at
    // 11.5, so no step finds it inside the gate, which spans 10.95 to 11.05. Only the path between
    // the steps tells, and no stay is sent.
    body->SetLinearVelocity({0, 0, 100});
    StepPhysics(10);
    EXPECT_THAT(onGate->heard, ElementsAre("enter Body", "exit"));
    EXPECT_THAT(onBody->heard, ElementsAre("enter Box", "exit"));
    EXPECT_FLOAT_EQ(body->LinearVelocity().z, 100);
}

TEST_F(RigidbodyTest, SwitchingATriggerOffAndOnRestartsItAndAListenerMayDestroyEverything) {
    const Handle<Collider> sea = AddBox(kZero, {1000, 50, 1000});
    sea->SetTrigger(true);
    const Handle<Rigidbody> body = AddBody({30, 0, 200}, false);
    const auto recorder = sea->object().AddComponent<Recorder>();
    StepPhysics(3);
    // Both switches fall between two steps, yet the listener must still hear an exit and a fresh
    // enter.
    sea->SetEnabled(false);
    sea->SetEnabled(true);
    StepPhysics(3);
    EXPECT_THAT(recorder->heard, ElementsAre("enter Body", "stay", "exit", "enter Body", "stay"));

    // The next notice is one more stay, and the recorder's own object is destroyed while it is
    // being delivered.
    recorder->reaction = [&] {
        DestroyImmediate(Handle(&body->object()));
        DestroyImmediate(Handle(&sea->object()));
    };
    StepPhysics(3);
    EXPECT_FALSE(body);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesUntilItIsLetGo) {
    const Handle<Rigidbody> pusher = AddBody(kZero);
    pusher->SetKinematic(true);
    const Handle<Rigidbody> crate = AddBody({0, 0, 1.5f}, false);
    for (int step = 0; step < 20; ++step) {
        // Moving 0.1 in 0.02 s makes a speed of 5, which the crate takes over once the gap of 0.5
        // is closed.
        pusher->MovePosition(pusher->Position() + kForward * 0.1f);
        StepPhysics();
    }
    EXPECT_THAT(pusher->Position(), IsNear(Vec3(0, 0, 2), 1e-4f));
    EXPECT_NEAR(crate->LinearVelocity().z, 5, 0.3f);

    pusher->SetKinematic(false);
    StepPhysics(50);
    EXPECT_NEAR(pusher->LinearVelocity().y, -9.81f, 0.05f);
}

TEST_F(RigidbodyTest, JointDrivesPullWithinTheirForceAndLocksHold) {
    const Handle<Rigidbody> body = AddBody({0, 10, 0});
    const Handle<ConfigurableJoint> joint = body->object().AddComponent<ConfigurableJoint>();
    joint->xDrive = {.positionSpring = 1e6f, .positionDamper = 1e4f, .maximumForce = 8};
    joint->yDrive = {.positionSpring = 100, .positionDamper = 20, .useAcceleration = true};
    joint->zMotion = JointMotion::Locked;
    joint->targetPosition = {50, 2, 0};
    body->SetLinearVelocity({0, 0, 5});
    StepPhysics(100);
    // The spring would pull far harder but is held to 8, which gives 8 / 4 = 2 of acceleration for
    // 2 s.
    EXPECT_NEAR(body->LinearVelocity().x, 8.0f / 4 * 2, 0.01f);
    // This drive does not depend on the mass. Its target lies 2 above the start at 10, and gravity
    // makes it sag by 9.81 / 100.
    EXPECT_NEAR(body->Position().y, 12 - 9.81f / 100, 0.02f);
    EXPECT_NEAR(body->Position().z, 0, 0.01f);
}

TEST_F(RigidbodyTest, JoinedBodiesShareTheirMomentumAndOutliveEachOther) {
    const Handle<Rigidbody> trailer = AddBody(kZero, false);
    const Handle<Rigidbody> tractor = AddBody({0, 0, 3}, false);
    const Handle<ConfigurableJoint> joint = trailer->object().AddComponent<ConfigurableJoint>();
    joint->connectedBody = tractor;
    joint->zDrive = {.positionSpring = 500, .positionDamper = 50};
    tractor->SetLinearVelocity({0, 0, 6});
    StepPhysics(100);
    // Equal masses share the tractor's 6 as 3 each, and the drive restores the gap the two had
    // when joined.
    EXPECT_NEAR(trailer->LinearVelocity().z, 3, 0.01f);
    EXPECT_NEAR(tractor->Position().z - trailer->Position().z, 3, 0.01f);

    DestroyImmediate(Handle(&tractor->object()));
    StepPhysics(100);
    // Without its partner the joint holds on to the world, as one with no connected body does, and
    // the drive brings the trailer to rest.
    EXPECT_NEAR(trailer->LinearVelocity().z, 0, 0.01f);
}

}  // namespace
}  // namespace vantrel
