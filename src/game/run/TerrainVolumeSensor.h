#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Car;

namespace Dorvan {
class GPUTerrainGenerator;
class GPUTerrainSurfaceQuery;
}  // namespace Dorvan

/// Makes the region below a surface, inside a terrain's box, water or snow. A car that dips into it is marked and told,
/// and is slowed, and in water buoyed up, for as long as it stays.
class TerrainVolumeSensor : public Component {
public:
    enum class VolumeType { Water, Snow };
    enum class SurfaceMode { FlatPlane, DorvanTerrain };
    enum class CeilingMode { UseGeneratorBounds, ManualValue };

    VolumeType volumeType = VolumeType::Water;
    SurfaceMode surfaceMode = SurfaceMode::FlatPlane;
    Handle<Dorvan::GPUTerrainGenerator> generator;  ///< whose box bounds the volume; by default the nearest above
    float boundsPadding = 1;                        ///< inset from the box's sides, m
    bool useHeightCeiling = true;                   ///< a car above the ceiling is ignored
    CeilingMode ceilingMode = CeilingMode::UseGeneratorBounds;
    float manualCeilingY = 100;          ///< world y
    bool useTransformYAsSurface = true;  ///< for a flat surface; otherwise `manualSurfaceLevel`
    float manualSurfaceLevel = 0;        ///< world y
    Handle<Dorvan::GPUTerrainSurfaceQuery> terrainQuery;
    float surfaceOffset = 0;      ///< m
    int surfaceSampleStride = 4;  ///< physics steps between two samples of the surface

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnDrawAids(bool selected) override;

    /// The generator's box without the padding.
    Bounds Area() const;
    float Ceiling() const;
    bool IsOverVolume(const Vec3& position) const;
    float SurfaceHeight(const Vec3& position);
    float SampleSurface(const Vec3& position) const;
    bool& MarkOf(Car& car) const;
    void BeginEffect(Car& car, float surfaceHeight);
    void EndEffect();

    bool isEffectActive = false;
    Handle<Car> lastCar;
    int sampleTick = 0;
    std::optional<float> cachedRawSurfaceHeight;
};

}  // namespace vantrel
