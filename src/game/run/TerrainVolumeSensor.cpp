/*
 * On each physics step, places the car against the volume: outside its area or above the ceiling,
 * over it but clear of the surface, or below the surface. The last case begins the effect once and
 * then applies the force for water or snow on every step; the others end it. `isEffectActive` and
 * `lastCar` carry the effect from step to step, so that the mark set on a car can be taken off
 * again.
 */
#include "game/run/TerrainVolumeSensor.h"

#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/gfx/DebugDraw.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"

namespace vantrel {

void TerrainVolumeSensor::OnWake() {
    if (!generator) generator = object().GetComponentInParent<Dorvan::GPUTerrainGenerator>();
}

void TerrainVolumeSensor::OnPhysicsStep() {
    const auto game = GameManager::Instance();
    if (!game || !generator) return;
    if (!game->car) {
        EndEffect();
        return;
    }
    // Kept so that `EndEffect` can still reach the car after the game has let go of it.
    lastCar = game->car;
    Car& car = *lastCar;
    const Vec3 position = car.transform().Position();
    if (!IsOverVolume(position)) {
        EndEffect();
        // The next entry then samples at once instead of using a height from where the car left.
        cachedRawSurfaceHeight.reset();
        return;
    }
    const float surfaceHeight = SurfaceHeight(position);
    if (position.y >= surfaceHeight) {
        EndEffect();
        return;
    }
    if (!isEffectActive) BeginEffect(car, surfaceHeight);
    if (volumeType == VolumeType::Water) {
        car.ApplyWaterForces(surfaceHeight);
    } else {
        car.ApplySnowDrag();
    }
}

Bounds TerrainVolumeSensor::Area() const {
    const Bounds box = generator->WorldBounds();
    // A half-width of 0.5 less a padding of 1 would be negative, so it stops at 0.
    return {box.center, glm::max(box.extents - Vec3(boundsPadding, 0, boundsPadding), kZero)};
}

float TerrainVolumeSensor::Ceiling() const {
    return ceilingMode == CeilingMode::ManualValue ? manualCeilingY : generator->WorldBounds().Max().y;
}

bool TerrainVolumeSensor::IsOverVolume(const Vec3& position) const {
    if (useHeightCeiling && position.y > Ceiling()) return false;
    const Bounds area = Area();
    // Taking the area's own y makes this a test of x and z alone.
    return area.Contains({position.x, area.center.y, position.z});
}

float TerrainVolumeSensor::SurfaceHeight(const Vec3& position) {
    // A stride of 4 samples on ticks 0, 4 and 8, and the steps between reuse the height. The lower
    // limit of 1 avoids a remainder by zero.
    const bool sampleDue = sampleTick++ % std::max(surfaceSampleStride, 1) == 0;
    if (sampleDue || !cachedRawSurfaceHeight) cachedRawSurfaceHeight = SampleSurface(position);
    return *cachedRawSurfaceHeight + surfaceOffset;
}

float TerrainVolumeSensor::SampleSurface(const Vec3& position) const {
    if (surfaceMode == SurfaceMode::DorvanTerrain && terrainQuery) {
        return terrainQuery->GetUnmodifiedHeightAtPosition(position);
    }
    return useTransformYAsSurface ? transform().Position().y : manualSurfaceLevel;
}

bool& TerrainVolumeSensor::MarkOf(Car& car) const {
    return volumeType == VolumeType::Water ? car.isInWater : car.isInSnow;
}

void TerrainVolumeSensor::BeginEffect(Car& car, float surfaceHeight) {
    isEffectActive = true;
    // A car that already bears the mark gets no second event or splash.
    if (std::exchange(MarkOf(car), true)) return;
    if (volumeType == VolumeType::Snow) {
        car.OnHitSnow.Raise();
        return;
    }
    car.OnHitWater.Raise();
    const Vec3 position = car.transform().Position();
    car.SpawnSplash({position.x, surfaceHeight, position.z}, kUp);
}

void TerrainVolumeSensor::EndEffect() {
    // Clearing the flag in the same step lets this be called when no effect is active, without
    // touching the mark.
    if (std::exchange(isEffectActive, false) && lastCar) MarkOf(*lastCar) = false;
}

void TerrainVolumeSensor::OnDrawAids(bool selected) {
    if (!selected || !generator) return;
    const Bounds area = Area();
    DebugDraw::WireBox(area, volumeType == VolumeType::Water ? Color(0, 1, 1) : kWhite);
    if (useHeightCeiling) {
        DebugDraw::WireBox({{area.center.x, Ceiling(), area.center.z}, area.extents * Vec3(1, 0, 1)}, Color(1, 0, 0));
    }
}

}  // namespace vantrel
