/*
 * Plays the game's sounds through a loopback output and measures the peaks that come out, so
 * clips, volumes and the mix are tested together. The last test listens to nothing: it compares
 * the start positions stored in the cars' rocket sets.
 */
#include "content/cars/Cars.h"
#include "content/effects/Effects.h"
#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioManager.h"
#include "game/car/Car.h"
#include "game/car/CarRocketSet.h"
#include "game/effects/JetAudio.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class SoundsTest : public EngineTest {
protected:
    // Loopback makes the mixed output readable for AudioSystem::Listen, and googletest runs the
    // constructor before SetUp.
    SoundsTest() { options.audio = AudioOutput::Loopback; }

    // Runs one frame first, so that what the test has just changed or started is taken up, then
    // returns the larger peak of the two channels. With no frames heard it returns 0.
    float PeakOfNext(float seconds) {
        Step();
        float peak = 0;
        for (const Vec2& frame : AudioSystem::Listen(seconds))
            peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
        return peak;
    }
};

TEST_F(SoundsTest, EveryNameThatTheGamePlaysIsHeard) {
    SceneManager::Load("level", Sounds::AddAudioManager);
    for (const std::string_view name :
         {"bubble pop", "coin drop", "coin collect", "power up", "power up shorter", "ping", "firework", "glissando 1",
          "glissando 3", "camera swoop", "explosion", "fire pop", "tire landing", "release", "select", "upgrade"}) {
        AudioManager::Instance()->PlayClip(name);
        EXPECT_GT(PeakOfNext(3), 0.05f) << name;
    }
}

TEST_F(SoundsTest, TheSoundSwitchSilencesTheAmbience) {
    SceneManager::Load("level", [] {
        Sounds::AddAudioManager();
        Sounds::AddAmbience("Meadow", &Synth::Ambiences::kMeadow);
    });
    EXPECT_GT(PeakOfNext(1), 0.005f);

    // Changing the flag is followed by UpdateVolume, which applies it to the sounds that are
    // already playing.
    ApplicationManager::playerData().soundsOn = false;
    AudioManager::Instance()->UpdateVolume();
    // The result is dropped on purpose: this tenth of a second may still hold the end of the
    // ambience.
    PeakOfNext(0.1f);
    EXPECT_LT(PeakOfNext(1), 1e-6f);
}

// A set's rockets light in the same frame, a hand's width apart and close to the camera. They stay 6 dB below full
// scale, which leaves room for the wind, the pops and the explosions that come with them.
TEST_F(SoundsTest, TheRocketsOfASetRoarWithRoomForEverythingElse) {
    for (const int rockets : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << rockets << " rockets");
        std::vector<Handle<ParticleSystem>> jets;
        SceneManager::Load("level", [&] {
            Sounds::AddAudioManager();
            // The listener sits 4 behind the first rocket and 1 above it, with the others at steps
            // of 0.3 to the side.
            Spawn<AudioListener>("camera")->transform().SetPosition(4.0f * kBack + kUp);
            for (int i = 0; i < rockets; ++i) {
                const Handle<SceneObject> rocket = SceneObject::Create("rocket");
                rocket->transform().SetPosition(0.3f * static_cast<float>(i) * kRight);
                jets.push_back(Effects::AddRocketJet(rocket, kDown));
            }
        });
        Step();
        // All are started between two frames, so their loops sound together from the outset, which
        // is the loudest case.
        for (const Handle<ParticleSystem>& jet : jets) jet->Play();
        // A peak of 0.5 is 6 dB below full scale.
        EXPECT_LT(PeakOfNext(2), 0.5f);
    }
}

// The loops are noise: a few milliseconds apart, two no longer add up in step.
TEST_F(SoundsTest, TheRocketsOfEverySetStartTheirLoopsFarApart) {
    for (const CarKind kind :
         {CarKind::Kart, CarKind::Pickup, CarKind::Rally, CarKind::Buggy, CarKind::HotRod, CarKind::Rover}) {
        for (const Handle<CarRocketSet>& set : CarTemplate(kind)->rocketSets) {
            SCOPED_TRACE(set->Name());
            // The argument true also takes in jets on inactive objects.
            const std::vector<Handle<JetAudio>> jets = set->object().GetComponentsInChildren<JetAudio>(true);
            for (size_t i = 0; i < jets.size(); ++i) {
                // Taking only j below i visits each pair once, and a set with a single jet has
                // nothing to compare.
                for (size_t j = 0; j < i; ++j) {
                    const float apart = std::abs(jets[i]->startPosition - jets[j]->startPosition);
                    // Loops wrap, so the gap is the shorter way round. In a loop of 5 s, starts at
                    // 0.1 and 4.95 are 4.85 apart one way but only 0.15 the other, which fails.
                    // One clip's length serves for both jets, so they must have equally long
                    // loops.
                    EXPECT_GT(std::min(apart, jets[i]->audioSource->clip->Length() - apart), 0.2f);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantrel
