#include "engine/gfx/Mesh.h"

namespace vantrel {

Mesh::Mesh(MeshData initialData, std::string name) {
    SetName(std::move(name));
    SetData(std::move(initialData));
}

void Mesh::SetData(MeshData newData) {
    newData.Validate();
    data = std::move(newData);
    OnDataChanged();
}

void Mesh::Edit(const std::function<void(MeshData&)>& edit) {
    try {
        edit(data);
        data.Validate();
    } catch (...) {
        Clear();
        throw;
    }
    OnDataChanged();
}

void Mesh::RecalculateNormals() {
    Edit(&MeshData::RecalculateNormals);
}

MeshData Mesh::Combine(std::span<const CombineInstance> instances, bool mergeSubMeshes) {
    MeshData combined;
    combined.subMeshes.resize(mergeSubMeshes ? 1 : instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        const auto& [mesh, subMesh, transform] = instances[i];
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
    for (int earlier = 0; earlier < subMesh; ++earlier) start += IndexCount(earlier);
    return start;
}

void Mesh::OnDataChanged() {
    bounds = Bounds::Around(data.positions);
    ++version;
    cookedShape.reset();
    gpu.reset();
}

}  // namespace vantrel
