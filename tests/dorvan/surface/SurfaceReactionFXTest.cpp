/*
 * Dispatches surface contacts and counts the particles that the effect emits in the next frame.
 * Contacts gather between frames, so a test raises them first and then steps once through
 * EmittedInAFrame. With the default multiplier a contact is worth as many particles as its speed.
 */
#include "dorvan/surface/SurfaceReactionFX.h"
#include "engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

class SurfaceReactionFXTest : public EngineTest {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        EngineTest::SetUp();
        // Over a frame of 0.1 s this rate would give 10 particles by itself. The idle frame that
        // is expected to stay empty shows that the effect keeps them out.
        particles = Spawn<ParticleSystem>("dust", [](ParticleSystem& system) { system.rateOverTime = 100; });
        effect = particles->object().AddComponent<SurfaceReactionFX>();
        effect->surfaceTag = "Sand";
    }

    static void Touch(float x, float speed) { SurfaceEvents::Dispatch("Sand", kRight * x, kForward * speed, 1, kUp); }

    size_t EmittedInAFrame() {
        particles->Clear();
        Step(1, kFrame);
        return particles->Particles().size();
    }

    Handle<ParticleSystem> particles;
    Handle<SurfaceReactionFX> effect;
};

TEST_F(SurfaceReactionFXTest, SharesWholeParticlesAmongContactsAndCarriesTheFraction) {
    Touch(0, 2.4f);
    Touch(1, 2.5f);
    Touch(2, 2.5f);
    // 2.4 + 2.5 + 2.5 = 7.4, so 7 particles appear and 0.4 is kept, even across the idle frame
    // below.
    EXPECT_EQ(EmittedInAFrame(), 7U);
    std::array<int, 3> shares{};
    for (const Particle& particle : particles->Particles()) {
        EXPECT_EQ(particle.position.y, effect->normalOffset);
        ++shares.at(static_cast<size_t>(particle.position.x));
    }
    EXPECT_THAT(shares, testing::UnorderedElementsAre(3, 2, 2));

    EXPECT_EQ(EmittedInAFrame(), 0U);
    Touch(0, 1.7f);
    EXPECT_EQ(EmittedInAFrame(), 2U) << "1.7 and the 0.4 that was carried";
    Touch(0, 1000);
    EXPECT_EQ(EmittedInAFrame(), 12U) << "the cap";
}

TEST_F(SurfaceReactionFXTest, IgnoresContactsThatAreNotItsOwnOrTooSlight) {
    // With so large a multiplier even a slight contact would show if it were let through.
    effect->emissionMultiplier = 1000;
    SurfaceEvents::Dispatch("Snow", kZero, kOne, 1, kUp);
    // An intensity equal to the threshold is still too low.
    SurfaceEvents::Dispatch("Sand", kZero, kOne, effect->minIntensityThreshold, kUp);
    SurfaceEvents::Dispatch("Sand", kZero, kOne, 1, kDown);
    Touch(0, 0.99f);
    EXPECT_EQ(EmittedInAFrame(), 0U);

    effect->SetEnabled(false);
    Touch(0, 5);
    effect->SetEnabled(true);
    // A contact raised while the effect was disabled is lost, not held back until it is enabled.
    EXPECT_EQ(EmittedInAFrame(), 0U);

    effect->suppressParticleEmit = true;
    Touch(0, 5);
    EXPECT_EQ(EmittedInAFrame(), 0U);
}

}  // namespace
}  // namespace vantrel::Dorvan
