#pragma once

#include <vector>

#include "engine/animation/ParticleAccumulator.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {
class Collider;
class ParticleSystem;
}  // namespace vantrel

namespace vantrel::Dorvan {

class GPUTerrainSurfaceQuery;

/// Raises dust from the particle system on its object at the contacts that it is fed directly, without going through
/// `SurfaceEvents`. It switches the system's own emission off.
class TerrainContactFXLayer : public Component {
public:
    enum class FXChannel { None, Red, Green, Blue, Alpha };

    Handle<Collider> terrainCollider;
    std::vector<Handle<Collider>> additionalColliders;
    Handle<GPUTerrainSurfaceQuery> surfaceQuery;  ///< optional; without it the terrain has only `baseInfluence`
    float baseInfluence = 0;
    float influenceRed = 1;
    float influenceGreen = 0;
    float influenceBlue = 0;
    float influenceAlpha = 0;
    float additionalColliderIntensity = 1;
    FXChannel waterChannel = FXChannel::None;
    float waterDepthThreshold = 0.2f;  ///< m; a contact deeper than this is under water
    float waterMultiplier = 0;         ///< on the intensity under water
    float emissionMultiplier = 10;     ///< particles a second, for each m/s at intensity 1

    /// Queues a contact for the end of the frame. Colliders other than its own are ignored.
    void OnContact(const Handle<Collider>& collider, const Vec3& point, const Vec3& velocity);

    /// The detail colour's value in a channel; 0 for `None`.
    static float ChannelOf(const Color& detail, FXChannel channel);

    int ExecutionOrder() const override { return 100; }

private:
    struct Contact {
        Vec3 point;
        Vec3 velocity;
        float intensity = 0;
    };

    void OnWake() override;
    void OnLateFrame() override;

    float IntensityOn(const Handle<Collider>& collider, const Vec3& point) const;
    float TerrainIntensity(const Vec3& point) const;

    Handle<ParticleSystem> particles;
    ParticleAccumulator accumulator;
    Transient<std::vector<Contact>> contacts;
};

}  // namespace vantrel::Dorvan
