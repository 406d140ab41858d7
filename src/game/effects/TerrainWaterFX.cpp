/*
 * Tests the car's origin and its wheels against the terrain's detail and height data in every late
 * frame, and emits particles where a point lies under painted water. Nothing happens until a car
 * has been added.
 */
#include "game/effects/TerrainWaterFX.h"

#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/Car.h"
#include "game/car/CarWheel.h"
#include "game/run/GameManager.h"

namespace vantrel {
namespace {

constexpr float kInheritedVelocity = 0.3f;

}  // namespace

void TerrainWaterFX::OnWake() {
    ps = GetComponent<ParticleSystem>();
    // Particles are to come only from the `Emit` calls below, not from the system's own emission.
    ps->emissionEnabled = false;
    if (const auto game = GameManager::Instance()) game->OnAddCar.Add(this, &TerrainWaterFX::OnAddCar);
}

void TerrainWaterFX::OnLateFrame() {
    if (!surfaceQuery || !car) return;
    CheckTransform(car->transform());
    for (const Handle<CarWheel>& wheel : car->wheels) CheckTransform(wheel->transform());
}

void TerrainWaterFX::CheckTransform(const Transform& point) {
    const Vec3 position = point.Position();
    const float wetness = GetChannelValue(surfaceQuery->GetDetailAtPosition(position), waterChannel);
    if (wetness < waterThreshold) return;
    const float surface = surfaceQuery->GetUnmodifiedHeightAtPosition(position);
    if (surface <= position.y) return;

    const Vec3 velocity = car->rb->PointVelocity(position);
    // With the defaults, a fully wet point at 12 m/s asks for 1 * (12 - 2) * 5 = 50 particles a
    // second, or one in 0.02 s. All points share the accumulator.
    const int count =
        emitAccumulator.Earn(Time::Delta() * wetness * (Length(velocity) - minSpeed) * emissionMultiplier);
    if (count < 1) return;
    ps->Emit(count, {.position = Vec3(position.x, surface + surfaceOffset, position.z),
                     .applyShapeToPosition = true,
                     .velocity = velocity * kInheritedVelocity});
}

float TerrainWaterFX::GetChannelValue(const Color& detail, FXChannel channel) {
    // Another value would index past the four channels; it reads as 0, which is dry for a positive
    // threshold.
    return channel >= FXChannel::Red && channel <= FXChannel::Alpha ? detail.Rgba()[static_cast<int>(channel)] : 0;
}

}  // namespace vantrel
