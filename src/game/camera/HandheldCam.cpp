/*
 * Remembers the object's rest pose at the start, then rebuilds the pose from it each frame with
 * six noise channels, so the sway never accumulates.
 */
#include "game/camera/HandheldCam.h"

#include "engine/math/Noise.h"
#include "engine/math/Random.h"

namespace vantrel {

void HandheldCam::OnStart() {
    startPos = transform().LocalPosition();
    startRot = transform().LocalRotation();
    seed = Random::Range(0.0f, 1000.0f);
}

void HandheldCam::OnFrame() {
    // Noise of 0.5 means no offset, and 0.75 gives half the amount.
    const auto sway = [this](float channel) { return (Noise::Perlin(Time::Now() * speed, seed + channel) - 0.5f) * 2; };
    transform().SetLocalPosition(startPos + positionAmount * Vec3(sway(0), sway(1), sway(2)));
    transform().SetLocalRotation(startRot * Euler(rotationAmount * Vec3(sway(3), sway(4), sway(5))));
}

}  // namespace vantrel
