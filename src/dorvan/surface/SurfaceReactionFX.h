#pragma once

#include <string>
#include <vector>

#include "dorvan/surface/SurfaceEvents.h"
#include "engine/animation/ParticleAccumulator.h"
#include "engine/scene/Component.h"

namespace vantrel {
class ParticleSystem;
}

namespace vantrel::Dorvan {

/// Has the particle system on its object emit wherever one surface is touched, in proportion to the contacts' speed
/// and intensity. It switches the system's own emission off.
class SurfaceReactionFX : public Component {
public:
    std::string surfaceTag;
    float emissionMultiplier = 10;       ///< particles a second, for each m/s at intensity 1
    float minVelocity = 1;               ///< m/s
    float minIntensityThreshold = 0.1f;  ///< contacts up to and including this are ignored
    float minNormalY = 0;
    float normalOffset = 0.02f;         ///< m off the surface
    bool suppressParticleEmit = false;  ///< keeps count, but emits nothing
    float maxParticlesPerSecond = 120;  ///< over all contacts

private:
    struct PendingEmission {
        Vec3 Position;
        Vec3 Normal;
        float Speed = 0;
        float Intensity = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void OnContact(const SurfaceContactEvent& contact);
    float EarnedThisFrame() const;
    void ShareOut(int count);

    Handle<ParticleSystem> particles;
    ParticleAccumulator accumulator;
    Transient<std::vector<PendingEmission>> pending;
};

}  // namespace vantrel::Dorvan
