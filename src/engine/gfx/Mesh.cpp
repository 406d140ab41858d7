/*
 * Holds mesh data on the CPU and drops what was derived from it when it changes. Whole changes go
 * through OnDataChanged, which discards the GPU copy; EditVertices keeps that copy and marks its
 * vertices as stale.
 */
#include "engine/gfx/Mesh.h"

namespace vantrel {
namespace {

/// What the layout of a mesh's vertex buffer follows.
std::vector<size_t> StreamSizes(const MeshData& data) {
    std::vector<size_t> sizes{data.positions.size(), data.normals.size(), data.tangents.size(), data.colors.size(),
                              data.custom.size()};
    for (const std::vector<Vec2>& channel : data.uv) sizes.push_back(channel.size());
    return sizes;
}

}  // namespace

Mesh::Mesh(MeshData initialData, std::string name) {
    SetName(std::move(name));
    SetData(std::move(initialData));
}

void Mesh::SetData(MeshData newData) {
    // Checked before the move, so invalid data throws and leaves the mesh as it was.
    newData.Validate();
    data = std::move(newData);
    OnDataChanged();
}

void Mesh::Edit(const std::function<void(MeshData&)>& edit) {
    ApplyEdit(edit);
    OnDataChanged();
}

void Mesh::EditVertices(const std::function<void(MeshData&)>& edit) {
    const std::vector<size_t> before = StreamSizes(data);
    ApplyEdit(edit);
    // A stream that grew, shrank, appeared or vanished alters the vertex layout, so the GPU copy
    // cannot be kept.
    if (StreamSizes(data) != before) return OnDataChanged();
    ++version;
    cookedShape.reset();
    verticesMoved = true;
}

void Mesh::ApplyEdit(const std::function<void(MeshData&)>& edit) {
    try {
        edit(data);
        data.Validate();
    } catch (...) {
        // The edit worked in place, so there is no earlier data to return to.
        Clear();
        throw;
    }
}

void Mesh::RecalculateNormals() {
    Edit(&MeshData::RecalculateNormals);
}

MeshData Mesh::Combine(std::span<const CombineInstance> instances, bool mergeSubMeshes) {
    MeshData combined;
    combined.subMeshes.resize(mergeSubMeshes ? 1 : instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        const auto& [mesh, subMesh, transform] = instances[i];
        // When submeshes are kept apart, a skipped instance leaves an empty one, so submesh i
        // still belongs to instance i.
        if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) continue;
        combined.AppendSubMesh(mesh->data, static_cast<size_t>(subMesh), transform, mergeSubMeshes ? 0 : i);
    }
    return combined;
}

int Mesh::IndexCount(int subMesh) const {
    return static_cast<int>(data.subMeshes.at(static_cast<size_t>(subMesh)).size());
}

int Mesh::IndexStart(int subMesh) const {
    int start = 0;
    // With 6, 12 and 9 indices, submesh 2 starts at 18.
    for (int earlier = 0; earlier < subMesh; ++earlier) start += IndexCount(earlier);
    return start;
}

void Mesh::OnDataChanged() {
    // Replaces bounds given through SetLocalBounds, which must be set again afterwards.
    bounds = Bounds::Around(data.positions);
    ++version;
    cookedShape.reset();
    gpu.reset();
    verticesMoved = false;
}

}  // namespace vantrel
