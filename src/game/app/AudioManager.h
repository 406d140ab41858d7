#pragma once

#include <string_view>

#include "common/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace vantrel {

/// How one play of a clip sounds.
struct AudioClipSettings {
    float pitch = 1;
    float pitchVariance = 0;  ///< the full width of a random spread around `pitch`
    float volume = 1;
};

/// Plays the game's one-shot sounds, each through a short-lived copy of a source template, and carries the player's
/// sound switch to the mixer. Nothing plays for a missing clip, an unknown name, or while sound is switched off.
class AudioManager : public Singleton<AudioManager> {
public:
    Handle<AudioMixer> masterMixer;           ///< optional
    Handle<AudioSource> sourcePrefab;         ///< for sounds without a place
    Handle<AudioSource> spatialSourcePrefab;  ///< optional; for sounds at a position

    /// Returns the playing source, which the caller may adjust or destroy, or none. The pitch follows the time scale.
    Handle<AudioSource> PlayClip(const Handle<AudioClip>& clip, const AudioClipSettings& settings = {});
    Handle<AudioSource> PlayClip(std::string_view clipName, const AudioClipSettings& settings = {});

    void PlayClipAtPosition(const Handle<AudioClip>& clip, const Vec3& position,
                            const AudioClipSettings& settings = {});
    void PlayClipAtPosition(std::string_view clipName, const Vec3& position, const AudioClipSettings& settings = {});

    /// Sets the mixer from the sound switch, which silences the looping sources too.
    void UpdateVolume();

private:
    void OnStart() override { UpdateVolume(); }
};

}  // namespace vantrel
