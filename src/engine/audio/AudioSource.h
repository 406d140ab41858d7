#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Plays clips. Its fields may be changed at any time and are heard from the end of the frame. Play positions follow
/// the engine's real-time clock, so they are the same with and without a sound device. Disabling it stops it.
class AudioSource : public EngineComponent {
public:
    /// Raised whenever any source starts a clip.
    static Event<const AudioSource&, const AudioClip&>& OnClipPlayed();

    Handle<AudioClip> clip;
    Handle<AudioMixer> output;  ///< optional
    float volume = 1;           ///< a factor; above 1 it amplifies
    float pitch = 1;            ///< playback speed
    bool loop = false;
    bool playOnWake = false;  ///< plays `clip` each time the source is enabled

    bool spatial = false;     ///< heard from its object's place, instead of evenly in both ears
    float minDistance = 10;   ///< m; a spatial source is at full volume up to here, and half as loud at twice this
    float maxDistance = 300;  ///< m; it has faded to silence here

    /// Starts `clip` over, or from a position set since it last played. Nothing plays without a clip or while the
    /// source is not active and enabled.
    void Play();
    /// Plays a clip once, on top of whatever is playing.
    void PlayOneShot(const Handle<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops `clip` and the one-shots.
    void Stop();
    bool IsPlaying() const { return main || !oneShots.empty(); }

    /// Seconds into `clip`.
    float PlayPosition() const { return main ? main->position : cuedPosition; }
    /// Jumps there when playing; otherwise the next `Play` starts there. It is limited to the clip.
    void SetPlayPosition(float seconds);

private:
    friend class AudioSystem;

    struct Playback {
        uint64_t id = 0;
        std::shared_ptr<const Waveform> waveform;
        float length = 0;    ///< s
        float position = 0;  ///< s
        float volumeScale = 1;
        bool hasSounded = false;  ///< its clock starts once the device has been told of it
    };

    void OnEnable() override;
    void OnDisable() override;

    bool CanPlay(const Handle<AudioClip>& candidate) const;
    static Playback Begin(const AudioClip& played, float position, float volumeScale);

    Transient<std::optional<Playback>> main;
    Transient<std::vector<Playback>> oneShots;
    float cuedPosition = 0;  ///< s
};

}  // namespace vantrel
