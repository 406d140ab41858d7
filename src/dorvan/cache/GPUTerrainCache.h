#pragma once

#include "dorvan/cache/LevelCache.h"

namespace vantrel {
class Mesh;
}

namespace vantrel::Dorvan {

struct GPUTerrainCacheEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainCache";

    Handle<Mesh> visualMesh;
    Handle<Mesh> collisionMesh;  ///< none when the bake built no collider

    std::vector<ObjectId> OwnedObjects() const { return {visualMesh.Id(), collisionMesh.Id()}; }
    bool IsStorable() const { return bool(visualMesh); }
};

/// The baked meshes of the terrain's mesh systems.
class GPUTerrainCache : public LevelCache<GPUTerrainCacheEntry> {
public:
    /// The key of a component in any level cache.
    static std::string MakeKey(const Component* component) { return LevelCacheKey::Of(component); }

    /// Destroys every stored mesh at once.
    static void Clear() {
        for (const auto& [key, entry] : std::map(Entries())) {
            DestroyImmediate(entry.visualMesh);
            DestroyImmediate(entry.collisionMesh);
            Drop(key);
        }
    }
};

}  // namespace vantrel::Dorvan
