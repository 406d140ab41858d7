#pragma once

#include <span>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"

namespace vantrel::Dorvan {

/// The vertices of the instances' whole meshes, whether they are used or not, by which a combination's indices are
/// wide or narrow.
inline size_t WholeVertexCount(std::span<const CombineInstance> instances) {
    size_t vertices = 0;
    for (const CombineInstance& instance : instances) {
        if (instance.mesh) vertices += instance.mesh->Data().positions.size();
    }
    return vertices;
}

inline MeshData CombineIntoOneSubMesh(std::span<const CombineInstance> instances) {
    MeshData combined = Mesh::Combine(instances);
    combined.indexFormat = IndexFormatFor(WholeVertexCount(instances));
    return combined;
}

}  // namespace vantrel::Dorvan
