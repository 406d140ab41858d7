/*
 * Steps particle systems through fixed frames and checks the particles themselves, without
 * drawing. Most settings go in through the callback given to Spawn, and the tests then either let
 * the system emit by itself or call Emit with a request. Step() without a duration advances 1/60
 * s, which the expected positions and ages rely on.
 */
#include "engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, RatesAndBurstsGiveTheSameCountAtAnyFrameRate) {
    for (const int framesPerSecond : {20, 60, 144}) {
        const auto system = Spawn<ParticleSystem>("fountain", [](ParticleSystem& s) {
            s.rateOverTime = 30.5f;
            // The bursts give 12 particles, and 30.5 a second gives 30 whole ones in the one
            // second that the system emits: 42 in all. The second simulated second must add
            // nothing, and the long lifetime keeps early particles from dying before the count.
            s.bursts = {{0, 5}, {0.5f, 7}};
            s.startLifetime = 10;
        });
        Step(2 * framesPerSecond, 1.0 / framesPerSecond);
        EXPECT_EQ(system->Particles().size(), 42U) << framesPerSecond;
        EXPECT_FALSE(system->IsPlaying());
    }
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesAnEvenTrailInTheWorld) {
    const auto system = Spawn<ParticleSystem>("trail", [](ParticleSystem& s) {
        s.space = ParticleSystem::Space::World;
        s.loop = true;
        s.rateOverDistance = 2;
    });
    // Moving before the first step must not leave a trail from the spawn point to z = 100.
    system->transform().SetPosition({0, 0, 100});
    Step();
    // Two metres at 2 particles a metre give four, at 100.5, 101, 101.5 and 102, although the move
    // happens within one frame.
    system->transform().SetPosition({0, 0, 102});
    Step();
    system->emissionEnabled = false;
    // With emission off, these 8 m must add no particles.
    system->transform().SetPosition({0, 0, 110});
    Step();

    ASSERT_EQ(system->Particles().size(), 4U);
    float z = 100;
    for (const Particle& particle : system->Particles()) {
        EXPECT_THAT(particle.position, IsNear(Vec3(0, 0, z += 0.5f), 1e-4f));
    }
}

TEST_F(ParticleSystemTest, AParticleFallsChangesAndDies) {
    const auto system = Spawn<ParticleSystem>("thrown", [](ParticleSystem& s) {
        // The request does not ask for the shape, so this radius must not shift the particle from
        // its given position.
        s.shape.radius = 5;
        s.startSize = 2;
        s.gravity = {0, -10, 0};
        s.sizeOverLife = Curve::Linear({{0, 1}, {1, 0}});
        s.colorOverLife = {{{0, kWhite}, {1, kClear}}};
    });
    system->Emit(1, {.position = Vec3(1, 0, 0), .velocity = Vec3(0, 0, 4)});
    // Half a second is half the lifetime: it moves 4 * 0.5 = 2 m along z and falls 10 * 0.5² / 2 =
    // 1.25 m, while the size is 2 * 0.5 = 1.
    Step(30);

    const Particle particle = system->Particles().front();
    EXPECT_THAT(particle.position, IsNear(Vec3(1, -1.25f, 2), 1e-3f));
    EXPECT_NEAR(particle.size, 1, 1e-3f);
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-3f);
    // Makes 61 frames in all, just past the lifetime of one second.
    Step(31);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, RequestsKeepToTheShapeAndTheLimitAndLeaveTheGamesRandomStreamAlone) {
    // A copy taken before anything is spawned; if the system drew from the shared stream, the next
    // bits of the two would differ.
    RandomStream untouched = Random::Stream();
    const auto system = Spawn<ParticleSystem>("cone", [](ParticleSystem& s) {
        s.space = ParticleSystem::Space::World;
        // Zero thickness puts particles on the rim, exactly 2 m from the centre; the speed is 4 *
        // 0.5 = 2.
        s.shape = {.kind = ParticleShape::Kind::Cone, .radius = 2, .thickness = 0, .angle = 30};
        s.startSpeed = 4;
        s.startSpeedMultiplier = 0.5f;
        s.maxParticles = 50;
    });
    system->transform().SetRotation(LookRotation(kRight));
    system->Emit(80, {.position = kUp, .applyShapeToPosition = true});

    EXPECT_EQ(system->Particles().size(), 50U);
    for (const Particle& particle : system->Particles()) {
        EXPECT_NEAR(Distance(particle.position, kUp), 2, 1e-4f);
        EXPECT_NEAR(Length(particle.velocity), 2, 1e-4f);
        EXPECT_LE(Angle(particle.velocity, kRight), 30.01f);
    }
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, StopAndPlayReachChildrenAndReactivationStartsAfresh) {
    const auto root = Spawn<ParticleSystem>("root");
    const auto child =
        SceneObject::Create("child", Handle(&root->object()))->AddComponent<ParticleSystem>([](ParticleSystem& s) {
            s.bursts = {{0, 3}};
        });
    Step();
    root->Play();
    Step();
    EXPECT_EQ(child->Particles().size(), 3U) << "playing on does not burst again";

    // Stopping keeps the three living particles, and playing from a stop bursts again, hence six.
    root->Stop();
    root->Play();
    Step();
    EXPECT_EQ(child->Particles().size(), 6U);

    // Deactivating, unlike stopping, drops the old particles, so only the new burst is left.
    root->object().SetActive(false);
    root->object().SetActive(true);
    Step();
    EXPECT_EQ(child->Particles().size(), 3U);
}

}  // namespace
}  // namespace vantrel
