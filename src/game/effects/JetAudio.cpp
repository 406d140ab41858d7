/*
 * Follows a particle system's state each frame to start, hold or fade one audio source.
 */
#include "game/effects/JetAudio.h"

#include "engine/animation/ParticleSystem.h"

namespace vantrel {

void JetAudio::OnFrame() {
    if (jet->IsPlaying()) {
        audioSource->volume = maxVolume;
        // A jet that restarts during the fade regains full volume without jumping back to
        // `startPosition`.
        if (!audioSource->IsPlaying()) {
            audioSource->SetPlayPosition(startPosition);
            audioSource->Play();
        }
    } else if (audioSource->IsPlaying()) {
        audioSource->volume = MoveTowards(audioSource->volume, 0.0f, maxVolume * Time::Delta() / fadeTime);
        if (audioSource->volume == 0) audioSource->Stop();
    }
}

}  // namespace vantrel
