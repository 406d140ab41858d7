/*
 * Carries playbacks forward in real time and turns them into voices for a sound device. Each frame
 * takes two passes: the first advances positions and drops what has ended, the second describes
 * the rest and hands the list to the device. Without a device only the first pass runs, so sounds
 * still end on time in silence. The loopback device is also kept in a file-wide pointer, because
 * Listen is static.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"

namespace vantrel {
namespace {

constexpr float kMaxPitch = 8;

AudioDevice* loopback = nullptr;

/// Limits a value that game code wrote to 0..max; not-a-number gives 0.
float Limited(float value, float max) {
    // Not-a-number fails the comparison; std::min alone would let it through.
    return value > 0 ? std::min(value, max) : 0;
}

float Falloff(const AudioSource& source, float distance) {
    // Full volume up to minDistance, then inverse distance, with a linear fade over the outer half
    // of maxDistance. With 2 and 40, a distance of 30 gives 2/30 * (1 - 0.5), about 0.033.
    const float inverse = distance > source.minDistance ? source.minDistance / distance : 1;
    return inverse * (1 - InverseLerp(source.maxDistance / 2, source.maxDistance, distance));
}

/// The source's place as the listener sees it; zero for one that is heard from nowhere in particular.
Vec3 OffsetFromListener(const AudioSource& source) {
    const auto& listeners = EnabledSet<AudioListener>::All();
    if (!source.spatial || listeners.empty()) return kZero;
    const Transform& ears = listeners.back()->transform();
    const Vec3 offset = ears.InverseTransformDirection(source.transform().Position() - ears.Position());
    return IsFinite(offset) ? offset : kZero;
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
    if (output == AudioOutput::Speakers) {
        device = AudioDevice::OpenSpeakers();
        if (!device) Log::Info("[AudioSystem] No sound device; playing on in silence.");
    } else if (output == AudioOutput::Loopback) {
        device = AudioDevice::OpenLoopback(kLoopbackSampleRate);
        loopback = device.get();
    }
}

AudioSystem::~AudioSystem() {
    // Listen then throws instead of reaching a device that is about to be freed.
    loopback = nullptr;
}

std::vector<Vec2> AudioSystem::Listen(float seconds) {
    if (!loopback) throw std::logic_error("The engine has no loopback output.");
    std::vector<Vec2> frames(static_cast<size_t>(RoundToInt(seconds * kLoopbackSampleRate)));
    loopback->Mix(frames);
    return frames;
}

void AudioSystem::EndFrame() {
    for (AudioSource* source : EnabledSet<AudioSource>::All()) Advance(*source);
    if (!device) return;

    std::vector<VoiceState> voices;
    for (const AudioSource* source : EnabledSet<AudioSource>::All()) Describe(*source, voices);
    device->Update(voices, Time::RealDelta());
}

void AudioSystem::Advance(AudioSource& source) {
    const float seconds = Time::RealDelta() * Limited(source.pitch, kMaxPitch);
    if (source.main && !Advance(*source.main, seconds, source.loop)) source.main.reset();
    for (auto shot = source.oneShots.begin(); shot != source.oneShots.end();) {
        shot = Advance(*shot, seconds, false) ? shot + 1 : source.oneShots.erase(shot);
    }
}

bool AudioSystem::Advance(AudioSource::Playback& playback, float seconds, bool loop) {
    // The first call leaves the position alone, so a new sound is not heard one frame in.
    if (std::exchange(playback.hasSounded, true)) playback.position += seconds;
    // A 2 s loop at 2.5 s goes back to 0.5 s. A length of 0 gives not-a-number, which fails the
    // next test and ends even a loop.
    if (loop) playback.position = std::fmod(playback.position, playback.length);
    if (playback.position < playback.length) return true;
    if (device) device->RingOut(playback.id);
    return false;
}

void AudioSystem::Describe(const AudioSource& source, std::vector<VoiceState>& voices) {
    if (!source.IsPlaying()) return;
    const Vec3 offset = OffsetFromListener(source);
    const float gain = source.volume * Falloff(source, Length(offset)) * (source.output ? source.output->Gain() : 1);
    // The main playback and the one-shots share the source's gain, pitch and direction; each adds
    // its own volumeScale.
    const auto describe = [&](const AudioSource::Playback& playback, bool loop) {
        voices.push_back({.playback = playback.id,
                          .waveform = playback.waveform,
                          .position = playback.position,
                          .gain = Limited(gain * playback.volumeScale, VoiceState::kMaxGain),
                          .pitch = Limited(source.pitch, kMaxPitch),
                          .loop = loop,
                          .direction = Normalized(offset)});
    };
    if (source.main) describe(*source.main, source.loop);
    for (const AudioSource::Playback& shot : source.oneShots) describe(shot, false);
}

}  // namespace vantrel
