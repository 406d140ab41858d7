/*
 * Mirrors a list of playbacks in OpenAL: each gets a Voice with a source of its own while there is
 * room, and voices of the same waveform share one Buffer. Open makes the context current, which
 * the later calls rely on. Update then starts or adjusts voices, fades out unlisted ones and frees
 * buffers whose waveform is gone. Voices own their waveform and buffers only watch it, so a buffer
 * stays as long as a voice plays it.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"

namespace vantrel {
namespace {

constexpr size_t kMaxVoices = 96;
constexpr float kFadeOutTime = 0.1f;  ///< s; long enough for the mixer to have ramped a muted voice down

}  // namespace

/// A waveform's copy on the device.
class AudioDevice::Buffer {
public:
    explicit Buffer(const std::shared_ptr<const Waveform>& waveform) : waveform(waveform) {
        const std::span samples = waveform->samples;
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     waveform->sampleRate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
    // Weak, so that the device's copy does not keep the waveform alive; Update deletes the buffer
    // once this expires.
    std::weak_ptr<const Waveform> waveform;
};

class AudioDevice::Voice {
public:
    Voice(const VoiceState& state, const Buffer& buffer) : waveform(state.waveform) {
        alGenSources(1, &name);
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer.name));
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        // OpenAL caps a source's gain at 1 by default. The cap is scaled like the gain itself: a
        // waveform scale of 0.25 makes it 8 * 0.25 = 2.
        alSourcef(name, AL_MAX_GAIN, VoiceState::kMaxGain * waveform->scale);
        alSourcef(name, AL_SEC_OFFSET, state.position);
        // Set before playing, so that the first samples already have the right gain, pitch and
        // direction.
        Follow(state);
        alSourcePlay(name);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &name); }

    void Follow(const VoiceState& state) {
        alSourcef(name, AL_GAIN, state.gain * waveform->scale);
        alSourcef(name, AL_PITCH, state.pitch);
        alSourcei(name, AL_LOOPING, state.loop);
        // OpenAL's listener looks along -z.
        alSource3f(name, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);
        // A playback that is listed again gets its gain back above, and a later fade starts from
        // zero.
        unlistedTime = 0;
    }

    void RingOut() { isRingingOut = true; }

    /// Passes time without the voice's playback being listed. Returns whether nothing more is heard of it.
    bool FadeOut(float deltaTime) {
        // Stays stopped if the query fails, so that such a voice is removed.
        ALint state = AL_STOPPED;
        alGetSourcei(name, AL_SOURCE_STATE, &state);
        if (!isRingingOut) {
            alSourcef(name, AL_GAIN, 0);
        }
        // Tested before this frame's time is added, so the call that first mutes a voice never
        // removes it for its fade. Even with frames of 0.5 s it goes at the second call, not the
        // first.
        const bool hasFaded = !isRingingOut && unlistedTime > kFadeOutTime;
        unlistedTime += deltaTime;
        return state == AL_STOPPED || hasFaded;
    }

private:
    ALuint name = 0;
    std::shared_ptr<const Waveform> waveform;  ///< keeps the buffer alive
    float unlistedTime = 0;                    ///< s
    bool isRingingOut = false;
};

void AudioDevice::CloseDevice::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void AudioDevice::DestroyContext::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

AudioDevice::AudioDevice(DevicePointer device, ContextPointer context)
    : device(std::move(device)), context(std::move(context)) {
    // Gains arrive with the fall-off already in them; OpenAL only pans.
    alDistanceModel(AL_NONE);
}

// Defined here, where Buffer and Voice are complete. Members go in reverse order: voices, then the
// buffers they use, then the context and the device.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    constexpr std::array kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(DevicePointer(alcOpenDevice(nullptr)), kAttributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // Pairs of name and value, ended by 0. Stereo floats match the Vec2 frames that Mix fills.
    const std::array attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(DevicePointer(alcLoopbackOpenDeviceSOFT(nullptr)), attributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::Open(DevicePointer device, const int* attributes) {
    ContextPointer context(device ? alcCreateContext(device.get(), attributes) : nullptr);
    // On failure the context, if any, is destroyed before the device is closed.
    if (!context || !alcMakeContextCurrent(context.get())) {
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(device), std::move(context)));
}

void AudioDevice::Update(std::span<const VoiceState> playbacks, float deltaTime) {
    for (const VoiceState& state : playbacks) {
        Follow(state);
    }
    std::erase_if(voices, [&](const auto& entry) {
        const bool isListed = std::ranges::find(playbacks, entry.first, &VoiceState::playback) != playbacks.end();
        return !isListed && entry.second->FadeOut(deltaTime);
    });
    // Comes after the voices are erased, since OpenAL does not delete a buffer that a source still
    // uses. A voice removed above may have held the last reference to its waveform.
    std::erase_if(buffers, [](const auto& buffer) { return buffer->waveform.expired(); });
}

// Call it before the first Update that leaves the playback out; after that the voice is already
// muted and would finish unheard.
void AudioDevice::RingOut(uint64_t playback) {
    if (const auto voice = voices.find(playback); voice != voices.end()) {
        voice->second->RingOut();
    }
}

void AudioDevice::Mix(std::span<Vec2> frames) {
    alcRenderSamplesSOFT(device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
}

void AudioDevice::Follow(const VoiceState& state) {
    if (const auto voice = voices.find(state.playback); voice != voices.end()) {
        voice->second->Follow(state);
    } else if (voices.size() < kMaxVoices) {
        // At the limit a new playback gets no voice, but each later Update that lists it tries
        // again, from the position given then. Voices that are fading out still count.
        voices.emplace(state.playback, std::make_unique<Voice>(state, BufferFor(state.waveform)));
    }
}

const AudioDevice::Buffer& AudioDevice::BufferFor(const std::shared_ptr<const Waveform>& waveform) {
    // Compares waveforms by identity, not content. An expired entry locks to null and so matches
    // no live waveform.
    const auto known = std::ranges::find(buffers, waveform, [](const auto& buffer) { return buffer->waveform.lock(); });
    return known != buffers.end() ? **known : *buffers.emplace_back(std::make_unique<Buffer>(waveform));
}

}  // namespace vantrel
