/*
 * Plays the ready-made effects and checks that they show up, make their sound and come to an end.
 * Visibility is judged by comparing small screen captures with an empty one, and the end by
 * counting the particles left in the scene.
 */
#include "content/effects/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Camera.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

size_t LiveParticles() {
    size_t count = 0;
    for (const auto& system : SceneManager::FindAll<ParticleSystem>()) count += system->Particles().size();
    return count;
}

class EffectsTest : public EngineTest {
protected:
    // The captures are only compared as a whole, so a tiny screen will do.
    EffectsTest() { options.screenSize = {64, 64}; }
};

// The game destroys them after two seconds, and whatever was left would vanish with a pop.
TEST_F(EffectsTest, EveryTemplateShowsAtOnceAndIsOverInTime) {
    Spawn<Camera>("camera")->transform().SetPosition(4.0f * kBack);
    Graphics::SetDrawingEnabled(false);
    // One empty picture serves the whole loop, because each effect must be gone before the next
    // one begins.
    const Bitmap empty = Graphics::CaptureScreen();

    for (const auto effect : {Effects::UpgradeCharge, Effects::UpgradeBurst, Effects::RocketSputter, Effects::Explosion,
                              Effects::Sparks, Effects::WaterSplash, Effects::SnowSplash}) {
        SCOPED_TRACE(Instantiate(effect())->Name());
        StepSeconds(0.1);
        EXPECT_FALSE(Graphics::CaptureScreen() == empty);
        // Together with the 0.1 s above, the effect gets 2.1 s to finish.
        StepSeconds(2);
        EXPECT_EQ(LiveParticles(), 0U);
    }
}

TEST_F(EffectsTest, AJetBurnsAndRoarsOnlyWhileItIsPlayed) {
    const Handle<SceneObject> rocket = SceneObject::Create("rocket");
    const Handle<ParticleSystem> jet = Effects::AddRocketJet(rocket, kDown);
    const Handle<AudioSource> roar = rocket->GetComponentInChildren<AudioSource>();
    // Ten frames without a call to Play show that neither the flame nor the sound starts by
    // itself.
    Step(10);
    EXPECT_EQ(LiveParticles(), 0U);
    EXPECT_FALSE(roar->IsPlaying());

    jet->Play();
    StepSeconds(1.5);
    // Particle positions are local to the system and have to be transformed before their height in
    // the world can be read.
    EXPECT_LT(jet->transform().TransformPoint(jet->Particles().front().position).y, -1.5f);
    EXPECT_TRUE(roar->IsPlaying());

    jet->Stop();
    // Particles already in flight may burn out after the stop, so a second passes before the count
    // must be zero.
    StepSeconds(1);
    EXPECT_EQ(LiveParticles(), 0U);
    EXPECT_FALSE(roar->IsPlaying());
}

}  // namespace
}  // namespace vantrel
