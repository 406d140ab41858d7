/// The level caches that let a retry adopt the road instead of building it.
#pragma once

#include "dorvan/cache/LevelCache.h"

namespace vantrel {

class Material;
class Mesh;

struct TrackSectionCacheEntry {
    static constexpr std::string_view kCacheName = "TrackSectionCache";

    Handle<Mesh> straightVisual;
    Handle<Mesh> straightCollider;
    Handle<Mesh> deformedVisual;
    Handle<Mesh> deformedCollider;
    std::vector<Handle<Material>> materials;  ///< not owned

    std::vector<ObjectId> OwnedObjects() const {
        return {straightVisual.Id(), straightCollider.Id(), deformedVisual.Id(), deformedCollider.Id()};
    }
    bool IsStorable() const { return straightVisual || deformedVisual; }
    /// Materials that a scene made for itself have gone with that scene, and only a rebuild finds the new ones.
    bool Suits() const {
        return straightVisual && deformedVisual &&
               std::ranges::all_of(materials, [](const Handle<Material>& material) { return bool(material); });
    }
};

struct TrackTerrainCacheEntry {
    static constexpr std::string_view kCacheName = "TrackTerrainCache";

    Handle<Mesh> mesh;

    std::vector<ObjectId> OwnedObjects() const { return {mesh.Id()}; }
    bool IsStorable() const { return bool(mesh); }
};

using TrackSectionCache = Dorvan::LevelCache<TrackSectionCacheEntry>;
using TrackTerrainCache = Dorvan::LevelCache<TrackTerrainCacheEntry>;

}  // namespace vantrel
