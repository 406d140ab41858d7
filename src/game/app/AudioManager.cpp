/*
 * Plays one-shot sounds by copying a source prefab, setting the copy up and scheduling its
 * destruction in the same step. The overloads that take a name look the clip up and pass it on to
 * those that take a clip. These return early on a null clip, so an unknown name needs no check of
 * its own.
 */
#include "game/app/AudioManager.h"

#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioClipManager.h"

namespace vantrel {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kLinger = 0.1f;  ///< s that a source outlives its clip

bool SoundsOn() {
    return ApplicationManager::playerData().soundsOn;
}

Handle<AudioClip> FindClip(std::string_view name) {
    const Handle<AudioClipManager> list = AudioClipManager::Instance();
    return list ? list->GetAudioClip(name) : nullptr;
}

// With pitch 1, variance 0.2 and time scale 1, the pitch falls between 0.9 and 1.1. The lifetime
// is divided by the pitch, since a slower clip lasts longer: 1 s of sound at pitch 0.5 is given
// 2.1 s. At time scale 0 the lower bound of kMinPitch keeps that division finite.
void PlayAndDiscard(AudioSource& source, const Handle<AudioClip>& clip, const AudioClipSettings& settings) {
    const float spread = Random::Range(-settings.pitchVariance / 2, settings.pitchVariance / 2);
    source.pitch = std::max(kMinPitch, Time::Scale() * (settings.pitch + spread));
    source.volume = settings.volume;
    source.clip = clip;
    source.Play();
    Destroy(Handle(&source.object()), clip->Length() / source.pitch + kLinger);
}

}  // namespace

Handle<AudioSource> AudioManager::PlayClip(const Handle<AudioClip>& clip, const AudioClipSettings& settings) {
    if (!clip || !SoundsOn()) return nullptr;
    Handle<AudioSource> source = Instantiate(sourcePrefab);
    PlayAndDiscard(*source, clip, settings);
    return source;
}

Handle<AudioSource> AudioManager::PlayClip(std::string_view clipName, const AudioClipSettings& settings) {
    return PlayClip(FindClip(clipName), settings);
}

void AudioManager::PlayClipAtPosition(const Handle<AudioClip>& clip, const Vec3& position,
                                      const AudioClipSettings& settings) {
    if (!clip || !SoundsOn()) return;
    // Without a spatial prefab the plain one is placed at the position instead.
    const Handle<AudioSource>& prefab = spatialSourcePrefab ? spatialSourcePrefab : sourcePrefab;
    PlayAndDiscard(*Instantiate(prefab, position, kIdentity), clip, settings);
}

void AudioManager::PlayClipAtPosition(std::string_view clipName, const Vec3& position,
                                      const AudioClipSettings& settings) {
    PlayClipAtPosition(FindClip(clipName), position, settings);
}

void AudioManager::UpdateVolume() {
    if (masterMixer) masterMixer->SetFloat(AudioMixer::kMasterVolume, SoundsOn() ? 0 : AudioMixer::kSilence);
}

}  // namespace vantrel
