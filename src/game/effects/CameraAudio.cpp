/*
 * Turns the speed of the camera's subject into one factor that sets both volume and pitch each
 * late frame.
 */
#include "game/effects/CameraAudio.h"

#include "game/camera/GameCamera.h"

namespace vantrel {

void CameraAudio::OnWake() {
    gameCamera = object().GetComponentInParent<GameCamera>();
}

void CameraAudio::OnLateFrame() {
    const float excess = Length(gameCamera->subjectVel) - minVolumeSpeed;
    const float range = maxVolumeSpeed - minVolumeSpeed;
    // Equal limits leave nothing to divide by, so only the sign of the excess counts.
    const float t = range != 0 ? excess / range : Sign(excess);
    audioSource->volume = Clamp01(maxVolume * t);
    audioSource->pitch = Lerp(minPitch, maxPitch, t);
}

}  // namespace vantrel
