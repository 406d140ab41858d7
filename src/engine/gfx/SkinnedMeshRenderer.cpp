/*
 * Poses a skinned mesh on the CPU, straight into world space. Each vertex blends the matrices of
 * its bones, and both drawing and the bounds run the whole pose anew, so neither is cheap.
 */
#include "engine/gfx/SkinnedMeshRenderer.h"

#include "engine/gfx/Graphics.h"

namespace vantrel {

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return sharedMesh ? Bounds::Around(Pose().positions) : Bounds{transform().Position(), kZero};
}

void SkinnedMeshRenderer::Draw(int subMesh, const Handle<Material>& material, int pass) {
    if (!sharedMesh) return;
    if (!posedMesh) posedMesh = CreateOwned<Mesh>();
    posedMesh->dynamic = true;
    posedMesh->SetData(Pose());
    // The posed vertices are already in world space, so the call passes no matrix. A submesh index
    // past the end falls back to the last: with 2 submeshes, 5 draws 1.
    Graphics::Draw({.mesh = posedMesh,
                    .material = material,
                    .subMesh = std::min(subMesh, posedMesh->SubMeshCount() - 1),
                    .pass = pass,
                    .sharedProperties = &properties,
                    .shadows = receiveShadows ? ShadowLookups::All : ShadowLookups::None});
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
    if (bone >= bones.size() || !bones[bone].transform) return transform().LocalToWorld();
    // The bind pose applies first, taking the vertex into the bone's space; the bone then carries
    // it into the world.
    return bones[bone].transform->LocalToWorld() * bones[bone].bindPose;
}

Mat4 SkinnedMeshRenderer::VertexMatrix(size_t vertex) const {
    if (vertex >= influences.size()) return transform().LocalToWorld();
    const Influence& influence = influences[vertex];
    Mat4 blended(0);
    for (int i = 0; i < Vec4::length(); ++i) {
        // Slots without weight are skipped, so their bone indices do not matter.
        if (influence.weights[i] != 0) blended += BoneMatrix(influence.bones[i]) * influence.weights[i];
    }
    return blended;
}

MeshData SkinnedMeshRenderer::Pose() const {
    MeshData data = sharedMesh->Data();
    for (size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        const Mat4 matrix = VertexMatrix(vertex);
        data.positions[vertex] = TransformPoint(matrix, data.positions[vertex]);
        if (!data.normals.empty()) data.normals[vertex] = Normalized(NormalMatrix(matrix) * data.normals[vertex]);
    }
    if (!data.tangents.empty()) data.RecalculateTangents();
    return data;
}

}  // namespace vantrel
