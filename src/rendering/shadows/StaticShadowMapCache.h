#pragma once

#include "dorvan/cache/LevelCache.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel {

/// The sun's view of one stretch of a level.
struct StaticShadowTile {
    Vec3 center;  ///< world space, on the tile's texel grid
    Handle<RenderTexture> rt;
    Mat4 vp;  ///< world space to the tile's clip space
};

struct StaticShadowMapCacheEntry {
    static constexpr std::string_view kCacheName = "StaticShadowMapCache";

    int settingsHash = 0;
    std::vector<StaticShadowTile> tiles;
    Vec3 lightForward;

    std::vector<ObjectId> OwnedObjects() const {
        std::vector<ObjectId> textures;
        for (const StaticShadowTile& tile : tiles) textures.push_back(tile.rt.Id());
        return textures;
    }
    bool IsStorable() const {
        return !tiles.empty() &&
               std::ranges::all_of(tiles, [](const StaticShadowTile& tile) { return tile.rt && tile.rt->IsCreated(); });
    }
    bool Suits(int wantedHash) const { return settingsHash == wantedHash; }
};

/// The baked tiles of the static shadow maps, so that a retry renders none.
using StaticShadowMapCache = Dorvan::LevelCache<StaticShadowMapCacheEntry, Dorvan::StaleObjects::Destroy>;

}  // namespace vantrel
