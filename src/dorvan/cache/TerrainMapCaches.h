/// The level caches of the terrain's maps.
#pragma once

#include "dorvan/cache/LevelCache.h"
#include "engine/math/Geometry.h"

namespace vantrel {
class RenderTexture;
class Texture2D;
}  // namespace vantrel

namespace vantrel::Dorvan {

struct HeightPassCacheEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainHeightPassCache";

    Handle<RenderTexture> heightBase;
    Handle<RenderTexture> normalBase;
    Bounds calculatedBounds;
    bool hasActiveGeometry = false;
    float captureHeight = 0;

    std::vector<ObjectId> OwnedObjects() const { return {heightBase.Id(), normalBase.Id()}; }
    bool IsStorable() const { return heightBase && normalBase; }
    bool Suits(Vec2i mapSize) const;
};
using GPUTerrainHeightPassCache = LevelCache<HeightPassCacheEntry>;

struct DetailPassCacheEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainDetailPassCache";

    Handle<RenderTexture> outputTexture;

    std::vector<ObjectId> OwnedObjects() const { return {outputTexture.Id()}; }
    bool IsStorable() const { return bool(outputTexture); }
    bool Suits(Vec2i mapSize) const;
};
using GPUTerrainDetailPassCache = LevelCache<DetailPassCacheEntry>;

/// The CPU's copies of a terrain's maps, and where they lie in the world.
struct SurfaceMaps {
    static constexpr std::string_view kCacheName = "GPUTerrainSurfaceQueryCache";

    Handle<Texture2D> detailCpuCache;
    Handle<Texture2D> heightBaseCpuCache;
    Handle<Texture2D> heightModifiedCpuCache;
    Handle<Texture2D> normalModifiedCpuCache;
    Vec3 boundsMin;
    Vec3 boundsSize;
    float heightScale = 0;

    std::vector<ObjectId> OwnedObjects() const {
        return {detailCpuCache.Id(), heightBaseCpuCache.Id(), heightModifiedCpuCache.Id(), normalModifiedCpuCache.Id()};
    }
    bool IsStorable() const { return bool(heightBaseCpuCache); }
};
using GPUTerrainSurfaceQueryCache = LevelCache<SurfaceMaps>;

/// Whether the map exists, has that size and still has its memory on the GPU.
bool IsMapUsable(const Handle<RenderTexture>& map, Vec2i size);

}  // namespace vantrel::Dorvan
