#pragma once

#include "engine/audio/AudioSource.h"

namespace vantrel {

class ParticleSystem;

/// Lets a looping source roar while a particle system plays, and die away when it stops.
class JetAudio : public Component {
public:
    Handle<ParticleSystem> jet;
    Handle<AudioSource> audioSource;
    float maxVolume = 1;
    float fadeTime = 0.2f;    ///< s
    float startPosition = 0;  ///< s into the loop where the roar starts

private:
    void OnFrame() override;
};

}  // namespace vantrel
