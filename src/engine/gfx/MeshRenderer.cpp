/*
 * Draws an object's mesh either from its filter or from a merged static batch. Batching copies
 * each accepted mesh into shared geometry in the root's space and leaves the renderer a record of
 * its range of submeshes there. Bounds and draws consult that record first and fall back to the
 * filter's mesh and the object's own transform.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/gfx/Graphics.h"

namespace vantrel {

Handle<MeshRenderer> MeshRenderer::AddTo(SceneObject& object, const Handle<Mesh>& mesh,
                                         const Handle<Material>& material) {
    object.AddComponent<MeshFilter>([&](MeshFilter& added) { added.sharedMesh = mesh; });
    return object.AddComponent<MeshRenderer>([&](MeshRenderer& added) { added.SetSharedMaterial(material); });
}

void MeshRenderer::CombineStatic(std::span<const Handle<SceneObject>> objects, const SceneObject& root) {
    // Created empty so that each renderer can take its share during the loop; the geometry is set
    // once at the end. The shared pointer keeps the mesh alive as long as one of those shares
    // does.
    const auto combined = std::make_shared<Owned<Mesh>>(CreateOwned<Mesh>(MeshData(), "Static batch"));
    MeshData data;
    for (const Handle<SceneObject>& object : objects) {
        const Handle<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
        const Handle<Mesh> mesh = renderer ? renderer->SharedMesh() : nullptr;
        // The last test also skips an object that is listed twice, since its first turn has
        // already given it a share.
        if (!mesh || !mesh->readable || mesh->SubMeshCount() == 0 || renderer->IsPartOfStaticBatch()) continue;

        const Mat4 toRoot = root.transform().WorldToLocal() * object->transform().LocalToWorld();
        // The first submesh number must be taken before the loop below adds to `data`.
        renderer->batch = BatchShare{combined, &root.transform(), static_cast<int>(data.subMeshes.size()),
                                     mesh->SubMeshCount(), mesh->LocalBounds().Transformed(toRoot)};
        for (size_t subMesh = 0; subMesh < mesh->Data().subMeshes.size(); ++subMesh) {
            // Appending at the current count opens a new submesh each time, so no two materials
            // end up in one list.
            data.AppendSubMesh(mesh->Data(), subMesh, toRoot, data.subMeshes.size());
        }
    }
    (*combined)->SetData(std::move(data));
}

Handle<Mesh> MeshRenderer::SharedMesh() const {
    // The lookup is repeated only while the cached handle is empty.
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    if (DrawsFromBatch()) return batch.bounds.Transformed(batch.root->LocalToWorld());
    const Handle<Mesh> mesh = SharedMesh();
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(transform().LocalToWorld());
}

void MeshRenderer::Draw(int subMesh, const Handle<Material>& material, int pass) {
    DrawStandIn(SharedMesh(), subMesh, material, pass);
}

void MeshRenderer::DrawStandIn(const Handle<Mesh>& standIn, int subMesh, const Handle<Material>& material, int pass) {
    DrawCall call{.material = material, .pass = pass, .sharedProperties = &properties, .cullClusters = true};
    if (!receiveShadows) call.shadows = ShadowLookups::None;
    if (DrawsFromBatch()) {
        call.mesh = *batch.mesh;
        call.matrix = batch.root->LocalToWorld();
        // Clamping before the offset is added keeps a surplus material inside this renderer's
        // range: with first submesh 4 and 2 submeshes, number 3 draws 4 + 1 = 5, not a neighbour's
        // submesh 7.
        call.subMesh = batch.firstSubMesh + std::min(subMesh, batch.subMeshCount - 1);
    } else {
        call.mesh = standIn;
        call.matrix = transform().LocalToWorld();
        call.subMesh = call.mesh ? std::min(subMesh, call.mesh->SubMeshCount() - 1) : 0;
    }
    Graphics::Draw(call);
}

}  // namespace vantrel
