/*
 * Restarts the audio source of its object at a random time within the clip, once, when the
 * component starts.
 */
#include "game/effects/RandomStartAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace vantrel {

void RandomStartAudio::OnStart() {
    const Handle<AudioSource> audioSource = GetComponent<AudioSource>();
    // The clip's length is needed below.
    if (!audioSource || !audioSource->clip)
        return Log::Warning("No clip is assigned to the audio source on {}", Name());

    audioSource->Stop();
    audioSource->SetPlayPosition(Random::Range(0.0f, audioSource->clip->Length()));
    audioSource->Play();
}

}  // namespace vantrel
