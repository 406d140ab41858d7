/// Turns placements into geometry, on all cores.
#pragma once

#include <span>

#include "engine/gfx/MeshData.h"

namespace vantrel::Dorvan {

/// One copy, as the placement kernel writes it.
struct InstanceData {
    static constexpr float kMinScale = 0.0001f;

    Vec3 position;  ///< world space
    float scale = 1;
    uint32_t packedRot = 0;  ///< the yaw's cosine in the low and its sine in the high half, as signed fractions
    float fade = 1;

    float UsableScale() const { return scale >= kMinScale ? scale : kMinScale; }
    float Cos() const { return static_cast<int16_t>(packedRot) / 32767.0f; }
    float Sin() const { return static_cast<int16_t>(packedRot >> 16) / 32767.0f; }
};

/// The copies of one mesh.
struct MergeBatch {
    const MeshData& source;
    std::span<const InstanceData> instances;
};

size_t MergedVertexCount(std::span<const MergeBatch> batches);

/// All copies as one submesh, batch after batch. It has colours and uvs when any batch's source does, even one without
/// copies; sources that lack them are white, at (0, 0). Normals are not of unit length.
MeshData MergeInstances(std::span<const MergeBatch> batches, const Mat4& worldToLocal);

}  // namespace vantrel::Dorvan
