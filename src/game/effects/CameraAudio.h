#pragma once

#include "engine/audio/AudioSource.h"

namespace vantrel {

class GameCamera;

/// Drives a looping source, the wind, from the speed of the follow camera on or above its object.
class CameraAudio : public Component {
public:
    Handle<AudioSource> audioSource;
    float minVolumeSpeed = 0;  ///< m/s, up to which it is silent and at `minPitch`
    float maxVolumeSpeed = 0;  ///< m/s, at which it has `maxVolume` and `maxPitch`
    float maxVolume = 0;       ///< the volume rises on beyond this, up to 1
    float minPitch = 0;
    float maxPitch = 0;

private:
    void OnWake() override;
    void OnLateFrame() override;

    Handle<GameCamera> gameCamera;
};

}  // namespace vantrel
