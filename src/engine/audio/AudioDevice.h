/// The sound card, or a stand-in for it that mixes into memory. Private to the audio system.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace vantrel {

struct Waveform;

/// What one playback should sound like right now.
struct VoiceState {
    static constexpr float kMaxGain = 8;

    uint64_t playback = 0;  ///< identifies it from one update to the next
    std::shared_ptr<const Waveform> waveform;
    float position = 0;  ///< s into the waveform; read only when the voice starts
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction{0};  ///< towards the sound in the listener's space; zero for a sound that has no place
};

/// Makes OpenAL's voices follow a list of playbacks.
class AudioDevice {
public:
    /// The default sound card, or none where the machine has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes stereo only when Mix asks.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts voices for new playbacks, adjusts the known ones and fades out those that are no longer listed.
    void Update(std::span<const VoiceState> playbacks, float deltaTime);
    /// Lets a playback that has reached its end by the engine's clock finish by the device's, which lags behind.
    void RingOut(uint64_t playback);
    void Mix(std::span<Vec2> frames);

private:
    struct CloseDevice {
        void operator()(ALCdevice_struct* device) const;
    };
    struct DestroyContext {
        void operator()(ALCcontext_struct* context) const;
    };
    using DevicePointer = std::unique_ptr<ALCdevice_struct, CloseDevice>;
    using ContextPointer = std::unique_ptr<ALCcontext_struct, DestroyContext>;
    class Buffer;
    class Voice;

    AudioDevice(DevicePointer device, ContextPointer context);

    static std::unique_ptr<AudioDevice> Open(DevicePointer device, const int* attributes);
    const Buffer& BufferFor(const std::shared_ptr<const Waveform>& waveform);
    void Follow(const VoiceState& state);

    DevicePointer device;
    ContextPointer context;
    std::vector<std::unique_ptr<Buffer>> buffers;
    std::map<uint64_t, std::unique_ptr<Voice>> voices;  ///< by playback
};

}  // namespace vantrel
