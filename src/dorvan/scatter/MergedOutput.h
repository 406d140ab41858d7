/// What the scatterers and their consolidation have in common: objects that each draw one merged mesh.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dorvan/scatter/MergedRendererEvents.h"
#include "engine/scene/SceneObject.h"

namespace vantrel {
class Material;
class Mesh;
struct MeshData;
enum class ShadowCastingMode;
}  // namespace vantrel

namespace vantrel::Dorvan {

/// Whether merged renderers are announced to the static shadow maps.
enum class ScattererShadowSource : int32_t { StaticShadowMap, None };

struct MergedLook {
    Handle<Material> material;
    ScattererShadowSource shadowSource = ScattererShadowSource::StaticShadowMap;
    bool contributeToDepthBuffer = false;

    bool operator==(const MergedLook&) const = default;
};

ShadowCastingMode DepthBufferShadowCastingModeFor(bool contributeToDepthBuffer);

/// A mesh that no scene under construction claims, so that it can go into a level cache.
Handle<Mesh> CreateMergedMesh(MeshData data, std::string name);

class MergedOutput {
public:
    /// In order of creation. The consolidation may have destroyed them.
    const std::vector<Handle<SceneObject>>& Roots() const { return roots; }

    /// Shows the mesh, which lies in the parent's space, on a new child. While playing, and if the look asks for it,
    /// its renderer is announced through `created`.
    void Add(std::string name, const Transform& parent, const Handle<Mesh>& mesh, const MergedLook& look,
             MergedRendererEvent& created);

    /// Destroys the objects, and the meshes that are not the cache's.
    template <class Cache>
    void Release(MergedRendererEvent& destroyed) {
        ReleaseRoots(destroyed);
        for (Handle<Mesh>& mesh : std::exchange(meshes, {})) Cache::DestroyUnlessManaged(mesh);
    }

private:
    void ReleaseRoots(MergedRendererEvent& destroyed);

    std::vector<Handle<SceneObject>> roots;
    std::vector<Handle<Mesh>> meshes;  ///< kept apart, as they outlive a root that is consolidated
};

}  // namespace vantrel::Dorvan
