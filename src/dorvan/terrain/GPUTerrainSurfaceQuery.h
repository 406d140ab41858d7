#pragma once

#include <limits>
#include <optional>

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/cache/TerrainMapCaches.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "engine/math/Color.h"

namespace vantrel::Dorvan {

/// Says what the terrain is like at a world position's x and z, from copies of the generator's maps that it keeps on
/// the CPU. It sits on the generator's object, and has answers once a generator with a detail pass has run.
class GPUTerrainSurfaceQuery : public CachingComponent {
public:
    /// The height where there is no terrain; nothing is ever below it.
    static constexpr float kNoHeight = std::numeric_limits<float>::lowest();
    /// The detail masks where there is no terrain.
    static constexpr Color kNoDetail{0, 0, 0, 1};

    Handle<GPUTerrainGenerator> generator;  ///< the one on this object when left empty

    /// False where there is no terrain; the outputs are then the position's own height and straight up.
    bool SamplePlacementData(const Vec3& worldPos, float& height, Vec3& normal) const;
    /// The four masks of the detail map.
    Color GetDetailAtPosition(const Vec3& worldPos) const;
    /// The world height of the height map, without any mesh's offset.
    float GetUnmodifiedHeightAtPosition(const Vec3& worldPos) const;

    /// Copies the maps, or adopts the cached copies, if a run with these flags changes them. Waits for the GPU.
    void SyncData(DirtyType flags);
    void InitializeRuntime() { SyncData(DirtyType::All); }

    int ExecutionOrder() const override { return -50; }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseMaps(); }

    /// Texture coordinates, clamped; none further than `tolerance`, a fraction of its size, outside the box.
    std::optional<Vec2> Locate(const Vec3& worldPos, float tolerance) const;
    float HeightAt(Vec2 uv) const;
    void ReleaseMaps();

    Transient<SurfaceMaps> maps;
};

}  // namespace vantrel::Dorvan
