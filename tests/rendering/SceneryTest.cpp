/*
 * Covers a flock that settles on the ground and flees, and an asteroid belt that turns in ticks.
 * The birds come from a template with a trigger sphere, which an intruding body sets off. The
 * tests advance time by hand, with waits chosen around the birds' lifetime and the belt's tick.
 * The last test leaves parts out and expects messages while the rest still runs.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "rendering/scenery/AsteroidBelt.h"
#include "rendering/scenery/Bird.h"
#include "rendering/scenery/BirdFlock.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using SceneryTest = EngineTest;
using testing::HasSubstr;

Handle<Bird> BirdTemplate() {
    return Resources::Shared<Bird>("Bird", [] {
        const auto root = SceneObject::CreateTemplate("Bird");
        root->AddComponent<SphereCollider>([](SphereCollider& trigger) {
            trigger.SetTrigger(true);
            trigger.SetRadius(6);
        });
        auto bird = root->AddComponent<Bird>();
        bird->leftWing = SceneObject::Create("Left", root);
        bird->rightWing = SceneObject::Create("Right", root);
        bird->defaultXZTakeOffAngle = -45;
        // This lies between the flock test's two late checks: the birds still fly 0.9 seconds
        // after the intruder arrives and are gone after 1.2.
        bird->lifetime = 1;
        return bird;
    });
}

TEST_F(SceneryTest, AFlockSettlesOnceAndItsBirdsFleeFromAnIntruder) {
    // The box is 2 high about the origin, so its top is at y = 1 and the birds settle 0.2 above
    // it. Its layer is the one in the flock's raycast mask.
    Spawn<BoxCollider>("Ground", [](BoxCollider& box) { box.SetSize({50, 2, 50}); })->object().SetLayer(3);
    const auto flock = Spawn<BirdFlock>("Flock", [](BirdFlock& authored) {
        authored.transform().SetPosition({0, 5, 0});
        authored.birdPrefab = BirdTemplate();
        authored.raycastMask = MaskOf(3);
        authored.radius = 0.5f;
        authored.maxCount = 40;
    });
    flock->Spawn();
    const auto birds = flock->object().GetComponentsInChildren<Bird>();
    ASSERT_FALSE(birds.empty());
    flock->Spawn();
    Step(5);
    EXPECT_EQ(flock->transform().Children().size(), birds.size());
    EXPECT_NEAR(birds[0]->transform().Position().y, 1.2f, 0.01f);
    EXPECT_FALSE(birds[0]->leftWing->IsActiveSelf());

    const auto intruder = Spawn<Rigidbody>("Intruder", [](Rigidbody& body) {
        // This is within the birds' trigger radius of 6 and on their -z side, so fleeing means
        // rising and moving towards +z.
        body.transform().SetPosition({0, 1.6f, -4});
    });
    intruder->object().AddComponent<SphereCollider>();
    StepSeconds(0.9);
    EXPECT_GT(birds[0]->transform().Position().y, 4);
    EXPECT_GT(birds[0]->transform().Position().z, 2);
    StepSeconds(0.3);
    EXPECT_TRUE(flock->transform().Children().empty());
}

TEST_F(SceneryTest, TheBeltTicksAtItsOwnRateAndDropsABacklog) {
    const auto belt = Spawn<AsteroidBelt>("Belt", [](AsteroidBelt& authored) {
        authored.asteroidPrefabs = {SceneObject::Create("Rock")};
        authored.asteroidCount = 1;
        // Equal limits leave no chance in the speed: a degree takes a thirtieth of a second.
        authored.minAngularSpeed = authored.maxAngularSpeed = 30;
        authored.planeThickness = 0;
    });
    Step(1, 0);
    const Transform& rock = *belt->transform().Find("Asteroid_Container/Asteroid_0");
    const Vec3 start = rock.Position();
    // 0.11 seconds hold 3.3 ticks of a thirtieth, but the rock turns by only 2 degrees. Had the
    // rest been kept, the next 0.03 would complete a tick; instead it takes 0.04.
    Step(1, 0.11);
    EXPECT_NEAR(SignedAngle(start, rock.Position(), kForward), 2, 0.02);
    Step(1, 0.03);
    EXPECT_NEAR(SignedAngle(start, rock.Position(), kForward), 2, 0.02);
    Step(1, 0.01);
    EXPECT_NEAR(SignedAngle(start, rock.Position(), kForward), 3, 0.02);
}

TEST_F(SceneryTest, WhatIsMissingIsLoggedOrLeftOutAndTheRestCarriesOn) {
    Spawn<BirdFlock>("Flock", [](BirdFlock& authored) { authored.spawnOnStart = true; });
    const auto wingless = Spawn<Bird>("Bird", [](Bird& authored) {
        authored.object().AddComponent<SphereCollider>([](SphereCollider& trigger) {
            trigger.SetTrigger(true);
            trigger.SetRadius(6);
        });
    });
    const auto belt = Spawn<AsteroidBelt>("Belt", [](AsteroidBelt& authored) {
        // Draws that hit the empty slot leave out a rock, yet the belt writes a single message for
        // all of them.
        authored.asteroidPrefabs = {SceneObject::Create("Rock"), nullptr};
        authored.asteroidCount = 20;
    });
    Step();
    // The body appears where the bird is, so no direction leads away from it; the bird must still
    // move.
    Spawn<Rigidbody>("Intruder")->object().AddComponent<SphereCollider>();
    StepSeconds(0.5);
    EXPECT_TRUE(wingless->hasFlown);
    EXPECT_GT(Length(wingless->transform().Position()), 0.5f);
    const size_t rocks = belt->transform().Find("Asteroid_Container")->Children().size();
    EXPECT_GT(rocks, 0U);
    EXPECT_LT(rocks, 20U);
    EXPECT_THAT(TakeProblems(),
                testing::UnorderedElementsAre("[BirdFlock] 'Flock' has no bird template; no birds are spawned.",
                                              HasSubstr("[AsteroidBelt] 'Belt' drew an empty template slot for ")));
}

}  // namespace
}  // namespace vantrel
