/// The level caches of everything that merges scenery.
#pragma once

#include "dorvan/cache/LevelCache.h"
#include "dorvan/scatter/MergedOutput.h"
#include "engine/gfx/Mesh.h"

namespace vantrel::Dorvan {

// Serves any type with a `mesh` handle. Ids come in the order of the parts, and an empty handle is
// not left out.
template <class Part>
std::vector<ObjectId> MeshIdsOf(const std::vector<Part>& parts) {
    std::vector<ObjectId> ids;
    ids.reserve(parts.size());
    for (const Part& part : parts) ids.push_back(part.mesh.Id());
    return ids;
}

// Like the other entries below, it gives LevelCache a name, the ids of the objects it owns, and
// its own tests of whether it is fit for use.
struct HybridScatterEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainHybridScatterCache";

    struct VolumeMesh {
        std::string volumeName;
        Handle<Mesh> mesh;
    };
    /// A copy that may get a collider object.
    struct PhysInstance {
        Vec3 position;  ///< world space
        float scale = 1;
        float rotationY = 0;  ///< radians
    };

    std::vector<VolumeMesh> volumeMeshes;
    std::vector<std::vector<PhysInstance>> physicsInstances;  ///< one list a prototype

    std::vector<ObjectId> OwnedObjects() const { return MeshIdsOf(volumeMeshes); }
    // Looks only at whether there are parts; whether their meshes still exist is for Suits to
    // tell.
    bool IsStorable() const { return !volumeMeshes.empty(); }
    // One part with a missing mesh or with wider indices rejects the whole entry. An empty list
    // would pass here, but IsStorable refuses it.
    bool Suits() const {
        return std::ranges::all_of(volumeMeshes, [](const VolumeMesh& part) {
            return part.mesh && part.mesh->Data().indexFormat == IndexFormat::UInt16;
        });
    }
};
using GPUTerrainHybridScatterCache = LevelCache<HybridScatterEntry>;

// One mesh for the whole path, with its placements listed beside it. The entry is storable without
// any placements, but not without the mesh.
struct PathScatterEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainPathScatterCache";

    /// In world space.
    struct PhysInstance {
        Vec3 position;
        Quat rotation;
    };

    Handle<Mesh> combinedMesh;
    std::vector<PhysInstance> physicsInstances;

    // Always one id, even when the handle is empty, so IsStorable is what tells whether there is a
    // mesh.
    std::vector<ObjectId> OwnedObjects() const { return {combinedMesh.Id()}; }
    bool IsStorable() const { return bool(combinedMesh); }
};
using GPUTerrainPathScatterCache = LevelCache<PathScatterEntry>;

struct RendererCombinerEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainRendererCombinerCache";

    Handle<Mesh> combinedMesh;
    bool preserveSourceMaterials = false;
    // The order has to match the submeshes: with three preserved materials, the mesh has three
    // submeshes and the third draws with the third material.
    std::vector<Handle<Material>> materials;  ///< one a submesh when they are preserved, else none

    std::vector<ObjectId> OwnedObjects() const { return {combinedMesh.Id()}; }
    bool IsStorable() const { return bool(combinedMesh); }
};
using GPUTerrainRendererCombinerCache = LevelCache<RendererCombinerEntry>;

// Each slice carries its look along with its mesh, so its renderer can be set up again from the
// entry alone. This cache names its policy for stale objects, where the three above take the
// default.
struct SingleMeshMergeEntry {
    static constexpr std::string_view kCacheName = "GPUTerrainSingleMeshMergeCache";

    struct Slice : MergedLook {
        Handle<Mesh> mesh;
        std::string name;  ///< of its object
    };

    // Stands in for the settings themselves, which are not stored; equal hashes are taken to mean
    // equal settings.
    int32_t settingsHash = 0;
    std::vector<Slice> slices;

    std::vector<ObjectId> OwnedObjects() const { return MeshIdsOf(slices); }
    bool IsStorable() const {
        // The test for emptiness is needed because all_of is true of an empty list. A single slice
        // without mesh or material bars the entry.
        return !slices.empty() &&
               std::ranges::all_of(slices, [](const Slice& slice) { return slice.mesh && slice.material; });
    }
    bool Suits(int32_t wantedHash) const { return settingsHash == wantedHash; }
};
using GPUTerrainSingleMeshMergeCache = LevelCache<SingleMeshMergeEntry, StaleObjects::Destroy>;

}  // namespace vantrel::Dorvan
