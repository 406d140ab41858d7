/// The components that show a mesh.
#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {

/// Holds the mesh that the object's renderer draws.
class MeshFilter : public EngineComponent {
public:
    Handle<Mesh> sharedMesh;

    /// A mesh to change without touching other filters: the first call replaces the shared one by a copy that dies with
    /// this filter. None where there is no mesh.
    Handle<Mesh> MeshInstance() { return meshInstances.MakePrivate(sharedMesh, *this); }

private:
    PrivateCopies<Mesh> meshInstances;
};

/// Draws the mesh of the filter on its object, each submesh with the material of the same number. Surplus materials
/// draw the last submesh again.
class MeshRenderer : public Renderer {
public:
    /// Gives an object a filter and a renderer.
    static Handle<MeshRenderer> AddTo(SceneObject& object, const Handle<Mesh>& mesh, const Handle<Material>& material);

    /// Static batching: merges the meshes of the objects' renderers into one, in the space of `root`. They keep their
    /// own materials, switches and culling, but from now on move only with `root`. Their filters keep the original
    /// meshes. Objects without a renderer and a readable mesh, or already in a batch, are left out.
    static void CombineStatic(std::span<const Handle<SceneObject>> objects, const SceneObject& root);
    bool IsPartOfStaticBatch() const { return batch.mesh != nullptr; }

    /// The filter's mesh, or none.
    Handle<Mesh> SharedMesh() const;

    Bounds WorldBounds() const override;
    void Draw(int subMesh, const Handle<Material>& material, int pass) override;
    /// Draws `standIn`, a copy of the mesh with the same submeshes, in place of the mesh: for passes that need less of
    /// it. A renderer in a static batch draws from the batch.
    void DrawStandIn(const Handle<Mesh>& standIn, int subMesh, const Handle<Material>& material, int pass);

private:
    struct BatchShare {
        std::shared_ptr<Owned<Mesh>> mesh;
        Handle<Transform> root;
        int firstSubMesh = 0;
        int subMeshCount = 0;
        Bounds bounds;  ///< in the root's space
    };

    bool DrawsFromBatch() const { return batch.mesh && batch.root; }

    Transient<BatchShare> batch;
    mutable Handle<MeshFilter> filter;
};

}  // namespace vantrel
