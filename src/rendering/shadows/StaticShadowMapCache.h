#pragma once

#include <memory>

#include "dorvan/cache/LevelCache.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel {

/// The sun's view of one stretch of a level.
struct StaticShadowTile {
    Vec3 center;               ///< world space, on the tile's texel grid
    Handle<RenderTexture> rt;  ///< while the tile is rendered and resident; empty otherwise
    Mat4 vp;                   ///< world space to the tile's clip space
};

/// The tiles of one bake and the few textures that hold those near the camera: tile i is rendered into texture
/// i % `textures.size()`, which it shares with the tiles that far ahead and behind.
struct StaticShadowTileSet {
    std::vector<StaticShadowTile> tiles;
    std::vector<Handle<RenderTexture>> textures;

    bool IsResident(size_t tile) const { return tiles[tile].rt && tiles[tile].rt->IsCreated(); }
};

struct StaticShadowMapCacheEntry {
    static constexpr std::string_view kCacheName = "StaticShadowMapCache";

    int settingsHash = 0;
    /// Shared with the map that uses it, so that the entry knows which tiles are resident.
    std::shared_ptr<StaticShadowTileSet> tileSet;
    Vec3 lightForward;

    std::vector<ObjectId> OwnedObjects() const {
        std::vector<ObjectId> textures;
        if (tileSet) {
            for (const Handle<RenderTexture>& texture : tileSet->textures) textures.push_back(texture.Id());
        }
        return textures;
    }
    bool IsStorable() const {
        return tileSet && !tileSet->tiles.empty() && !tileSet->textures.empty() &&
               std::ranges::all_of(tileSet->textures, [](const Handle<RenderTexture>& texture) {
                   return texture && texture->IsCreated();
               });
    }
    bool Suits(int wantedHash) const { return settingsHash == wantedHash; }
};

/// The baked tiles of the static shadow maps, so that a retry renders none.
using StaticShadowMapCache = Dorvan::LevelCache<StaticShadowMapCacheEntry, Dorvan::StaleObjects::Destroy>;

}  // namespace vantrel
