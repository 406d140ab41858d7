#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/System.h"

namespace vantrel {

class AudioDevice;
struct VoiceState;

/// Moves the sources' play positions on and has the output sound like them, once a frame.
class AudioSystem : public System {
public:
    static constexpr int kLoopbackSampleRate = 48000;

    explicit AudioSystem(AudioOutput output);
    ~AudioSystem() override;

    /// What the running engine's loopback output sounds like for the next seconds, as (left, right) frames. The
    /// output's time passes only here. Throws with any other output.
    static std::vector<Vec2> Listen(float seconds);

    void EndFrame() override;

private:
    void Advance(AudioSource& source);
    /// Returns whether the playback goes on.
    bool Advance(AudioSource::Playback& playback, float seconds, bool loop);
    static void Describe(const AudioSource& source, std::vector<VoiceState>& voices);

    std::unique_ptr<AudioDevice> device;  ///< none while silent
};

}  // namespace vantrel
