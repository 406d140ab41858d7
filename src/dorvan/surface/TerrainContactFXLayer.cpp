/*
 * Contacts are weighed when they are reported and emitted in the late step, so the terrain is
 * queried at report time and the queue holds just point, velocity and final intensity. All
 * contacts of the layer draw on one accumulator.
 */
#include "dorvan/surface/TerrainContactFXLayer.h"

#include "dorvan/surface/TerrainSurfaceLayer.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/animation/ParticleSystem.h"

namespace vantrel::Dorvan {

void TerrainContactFXLayer::OnContact(const Handle<Collider>& collider, const Vec3& point, const Vec3& velocity) {
    // Nothing would empty the queue of a layer that is switched off.
    if (!collider || !IsActiveAndEnabled()) return;
    // The mix of influences can leave 0..1, so it is clamped before it scales the emission.
    const float intensity = Clamp01(IntensityOn(collider, point));
    if (intensity > kMinSurfaceIntensity) contacts.push_back({point, velocity, intensity});
}

float TerrainContactFXLayer::ChannelOf(const Color& detail, FXChannel channel) {
    // `None` is 0 and takes no component, so the channels start at 1: `Red` reads index 0 and
    // `Alpha` index 3.
    return channel == FXChannel::None ? 0 : detail.Rgba()[static_cast<int>(channel) - 1];
}

void TerrainContactFXLayer::OnWake() {
    particles = GetComponent<ParticleSystem>();
    particles->emissionEnabled = false;
}

void TerrainContactFXLayer::OnLateFrame() {
    for (const Contact& contact : contacts) {
        // Intensity 0.5 at 4 m/s with a multiplier of 10 earns 20 particles a second, or 0.4 in a
        // frame of 0.02 s.
        const float earned = Time::Delta() * contact.intensity * Length(contact.velocity) * emissionMultiplier;
        particles->Emit(accumulator.Earn(earned), {.position = contact.point, .applyShapeToPosition = true});
    }
    contacts.clear();
}

float TerrainContactFXLayer::IntensityOn(const Handle<Collider>& collider, const Vec3& point) const {
    // The terrain is tested first, so it keeps its detail mix even if it is listed among the
    // additional colliders too.
    if (collider == terrainCollider) return TerrainIntensity(point);
    return std::ranges::count(additionalColliders, collider) > 0 ? additionalColliderIntensity : 0;
}

float TerrainContactFXLayer::TerrainIntensity(const Vec3& point) const {
    if (!surfaceQuery) return baseInfluence;

    const Color detail = surfaceQuery->GetDetailAtPosition(point);
    const TerrainSurfaceLayer mix{{}, baseInfluence, influenceRed, influenceGreen, influenceBlue, influenceAlpha};
    // The height is looked up only where the water channel is present. With an unmodified height
    // of 10 and a contact at 9.5, the depth of 0.5 exceeds the default threshold of 0.2, and the
    // default multiplier of 0 then keeps the contact out of the queue.
    const bool isUnderWater = ChannelOf(detail, waterChannel) > kMinSurfaceIntensity &&
                              surfaceQuery->GetUnmodifiedHeightAtPosition(point) - point.y > waterDepthThreshold;
    return mix.Intensity(detail) * (isUnderWater ? waterMultiplier : 1);
}

}  // namespace vantrel::Dorvan
