#pragma once

#include <span>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"

namespace vantrel::Dorvan {

/// The width of its indices follows the vertices of the instances' whole meshes, whether they are used or not.
inline MeshData CombineIntoOneSubMesh(std::span<const CombineInstance> instances) {
    size_t vertices = 0;
    for (const CombineInstance& instance : instances) {
        if (instance.mesh) vertices += instance.mesh->Data().positions.size();
    }
    MeshData combined = Mesh::Combine(instances);
    combined.indexFormat = IndexFormatFor(vertices);
    return combined;
}

}  // namespace vantrel::Dorvan
