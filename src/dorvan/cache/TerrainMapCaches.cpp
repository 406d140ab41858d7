/*
 * Decides whether cached maps still fit the wanted size; when `Suits` says no,
 * `LevelCache::TryGet` drops the entry.
 */
#include "dorvan/cache/TerrainMapCaches.h"

#include "engine/gfx/RenderTexture.h"

namespace vantrel::Dorvan {

bool IsMapUsable(const Handle<RenderTexture>& map, Vec2i size) {
    // The handle is tested first, as the other checks dereference it.
    return map && map->IsCreated() && Vec2i(map->Width(), map->Height()) == size;
}

bool HeightPassCacheEntry::Suits(Vec2i mapSize) const {
    return IsMapUsable(heightBase, mapSize) && IsMapUsable(normalBase, mapSize);
}

bool DetailPassCacheEntry::Suits(Vec2i mapSize) const {
    return IsMapUsable(outputTexture, mapSize);
}

}  // namespace vantrel::Dorvan
