/*
 * Plays generated sine tones and checks either the mixed sound or the playback state. The loopback
 * tests pull samples out of the mixer with AudioSystem::Listen and measure level and pitch through
 * Hear(). The silent tests look only at play positions, flags and events. Clips come from
 * SineClip, which shares them by their parameters.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

Handle<AudioClip> SineClip(float hertz, float seconds, float amplitude = 0.1f) {
    // The key holds all three parameters, so a different tone never gets a cached clip that does
    // not match.
    return Resources::Shared<AudioClip>(fmt::format("sine {} {} {}", hertz, seconds, amplitude), [=] {
        constexpr int kRate = 22050;
        std::vector<float> samples(static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / kRate);
        }
        return Create<AudioClip>("sine", std::move(samples), kRate);
    });
}

struct Heard {
    Vec2 level;  ///< root mean square, left and right
    float hertz = 0;
};

class LoopbackTest : public EngineTest {
protected:
    LoopbackTest() { options.audio = AudioOutput::Loopback; }

    static Handle<AudioSource> SpawnTone() {
        return Spawn<AudioSource>("tone", [](AudioSource& source) {
            // 440 Hz for one second is a whole number of cycles, so the loop has no jump at its
            // seam.
            source.clip = SineClip(440, 1);
            source.loop = source.playOnWake = true;
        });
    }

    /// Runs a frame, lets the mixer's ramps settle and listens.
    Heard Hear() {
        constexpr float kSeconds = 0.25f;
        Step();
        // These samples are thrown away, so that ramps from the previous state do not blur the
        // measurement.
        AudioSystem::Listen(0.1f);
        const std::vector<Vec2> frames = AudioSystem::Listen(kSeconds);
        Heard heard;
        for (size_t i = 1; i < frames.size(); ++i) {
            heard.level += frames[i] * frames[i] / static_cast<float>(frames.size());
            // Counts upward zero crossings on the left channel. Each adds 1 / 0.25 = 4 Hz, so 110
            // crossings read as 440 and the result is only good to about 4 Hz.
            if (frames[i - 1].x < 0 && frames[i].x >= 0) heard.hertz += 1 / kSeconds;
        }
        heard.level = glm::sqrt(heard.level);
        return heard;
    }
};

TEST_F(LoopbackTest, PitchVolumeAndMixerAreHeard) {
    const Handle<AudioSource> source = SpawnTone();
    const Heard plain = Hear();
    EXPECT_NEAR(plain.hertz, 440, 5);
    // A sine of amplitude 0.1 has a root mean square of 0.071; the middle pan leaves about 0.6 of
    // that on each side.
    EXPECT_NEAR(plain.level.x, 0.042f, 0.002f) << "a tenth of full scale, panned to the middle";
    EXPECT_NEAR(plain.level.x, plain.level.y, 1e-3f);

    source->pitch = 1.5f;
    source->volume = 3;
    const Heard raised = Hear();
    EXPECT_NEAR(raised.hertz, 660, 5);
    EXPECT_NEAR(raised.level.x / plain.level.x, 3, 0.05f);

    source->output = Resources::Shared<AudioMixer>("mixer", Create<AudioMixer>);
    // The value is in decibels: -20 is a factor of 0.1.
    source->output->SetFloat("masterVolume", -20);
    EXPECT_NEAR(Hear().level.x / raised.level.x, 0.1f, 0.005f);
    // Has to be full silence: a plain factor of 0.0001 would leave about 0.00001, which is above
    // the limit below.
    source->output->SetFloat("masterVolume", -80);
    EXPECT_LT(Hear().level.x, 1e-6f);
}

TEST_F(LoopbackTest, AClipMeantToBePlayedQuietlyMayGoBeyondFullScale) {
    const Handle<AudioSource> source = SpawnTone();
    // 4 * 0.025 = 0.1, the plain tone's amplitude. Clamping the samples to full scale before
    // applying the volume would make it far too quiet.
    source->clip = SineClip(440, 1, 4);
    source->volume = 0.025f;
    source->Play();
    EXPECT_NEAR(Hear().level.x, 0.042f, 0.002f) << "as loud as a tenth of full scale at full volume";
}

TEST_F(LoopbackTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    const Handle<AudioListener> ears = Spawn<AudioListener>("ears");
    const Handle<AudioSource> source = SpawnTone();
    source->spatial = true;
    source->transform().SetPosition(kRight * source->minDistance);
    const Vec2 near = Hear().level;
    EXPECT_GT(near.y, 3 * near.x);

    // Beyond the minimum distance the level falls with its inverse, so four times as far is a
    // quarter as loud.
    source->transform().SetPosition(kRight * source->minDistance * 4.0f);
    EXPECT_NEAR(Hear().level.y / near.y, 0.25f, 0.01f);

    // Facing backwards puts the same source on the left.
    ears->transform().SetEulerAngles({0, 180, 0});
    const Vec2 turned = Hear().level;
    EXPECT_GT(turned.x, 3 * turned.y);
}

TEST_F(LoopbackTest, ADestroyedSourceFallsSilentButALongFrameCutsNothingShort) {
    const Handle<AudioSource> source = SpawnTone();
    Step();
    // Gets the tone sounding first, so that the silence below comes from the destruction.
    AudioSystem::Listen(0.1f);
    Destroy(Handle(&source->object()));
    EXPECT_LT(Hear().level.x, 1e-6f);

    const Handle<AudioSource> shots = Spawn<AudioSource>("shots");
    shots->PlayOneShot(SineClip(440, 0.5f));
    // Two seconds of frames outlast the 0.5 s clip, so the source counts as finished. The mixer
    // must still deliver the sound, and the 0.1 + 0.25 s that Hear() pulls fit within it.
    Step(2, 1.0);
    EXPECT_FALSE(shots->IsPlaying());
    EXPECT_GT(Hear().level.x, 0.03f);
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, PlayPositionsFollowRealTimeAndPitch) {
    int plays = 0;
    const Subscription counter = AudioSource::OnClipPlayed().Listen([&](auto&, auto&) { ++plays; });
    const Handle<AudioSource> source = Spawn<AudioSource>("source");
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "it has no clip";

    // Stopped game time must not hold back the sound.
    Time::SetScale(0);
    source->clip = SineClip(440, 1);
    source->pitch = 2;
    source->loop = true;
    source->SetPlayPosition(0.5f);
    source->Play();
    Step(5, 0.1);
    // 0.5 + 4 * 0.1 * 2 = 1.3 wraps to 0.3 in the one-second clip; four of the five frames count
    // towards it.
    EXPECT_NEAR(source->PlayPosition(), 0.3f, 1e-4f);
    EXPECT_FALSE(Instantiate(source)->IsPlaying());

    source->loop = false;
    // Three frames lead to 0.9, still inside the clip; the next one passes its end.
    Step(3, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Step(1, 0.1);
    EXPECT_FALSE(source->IsPlaying());
    // Neither the attempt without a clip, nor the loop, nor the clone counts as a play.
    EXPECT_EQ(plays, 1);
}

TEST_F(SilentAudioTest, SpeakersOpenOrAreDoneWithout) {
    AudioSystem speakers(AudioOutput::Speakers);
    const Handle<AudioSource> source = Spawn<AudioSource>("source");
    // Keeps the test inaudible on a machine that has speakers.
    source->volume = 0;
    source->PlayOneShot(SineClip(440, 1));
    speakers.EndFrame();
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace vantrel
