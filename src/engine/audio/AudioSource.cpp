/*
 * Keeps a source's playbacks: one main one, which Play replaces, and one-shots, which pile up
 * beside it. Each start takes a new id, by which the audio device tells playbacks apart.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/EnabledSet.h"

namespace vantrel {
namespace {

uint64_t NextPlaybackId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Event<const AudioSource&, const AudioClip&>& AudioSource::OnClipPlayed() {
    static Event<const AudioSource&, const AudioClip&> event;
    return event;
}

void AudioSource::Play() {
    if (!CanPlay(clip)) return;
    // Uses up the cued position, so the Play after this one starts from 0 again.
    main.emplace(Begin(*clip, std::exchange(cuedPosition, 0), 1));
    OnClipPlayed().Raise(*this, *clip);
}

void AudioSource::PlayOneShot(const Handle<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay(oneShot)) return;
    oneShots.push_back(Begin(*oneShot, 0, volumeScale));
    OnClipPlayed().Raise(*this, *oneShot);
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
}

void AudioSource::SetPlayPosition(float seconds) {
    // Negative positions and NaN become 0, and so does any position without a clip.
    cuedPosition = clip && seconds > 0 ? std::min(seconds, clip->Length()) : 0;
    // The device reads a position only when a voice starts, so a jump needs a playback with a new
    // id. OnClipPlayed is not raised for it.
    if (main && clip) main.emplace(Begin(*clip, std::exchange(cuedPosition, 0), 1));
}

void AudioSource::OnEnable() {
    EnabledSet<AudioSource>::Add(this);
    if (playOnWake) Play();
}

void AudioSource::OnDisable() {
    EnabledSet<AudioSource>::Remove(this);
    Stop();
}

bool AudioSource::CanPlay(const Handle<AudioClip>& candidate) const {
    return candidate && candidate->Length() > 0 && IsActiveAndEnabled() && Time::IsPlaying();
}

AudioSource::Playback AudioSource::Begin(const AudioClip& played, float position, float volumeScale) {
    return {NextPlaybackId(), played.Data(), played.Length(), position, volumeScale};
}

}  // namespace vantrel
