/// Cuts a merged mesh into slices along its z axis. A triangle goes whole to the slice of its centroid. Slices keep
/// positions, normals, colours and the first uv channel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/MeshData.h"

namespace vantrel::Dorvan {

/// The most vertices that a merged mesh with 16-bit indices is given.
constexpr size_t kMaxUInt16MergeVertices = 65500;

struct ZSlice {
    int index = 0;  ///< on the grid, whose empty cells yield no slice
    MeshData data;
};

inline std::string SliceName(const std::string& prefix, std::integral auto number) {
    return prefix + "_Z" + std::to_string(number);
}

/// Slices of a given length, from the mesh's lowest z on. None when the mesh needs no cut, or the length is not
/// positive.
std::vector<ZSlice> SliceMeshAlongZ(const MeshData& mesh, float sliceLengthZ);

/// Equal slices, at least two, that all fit 16-bit indices; nothing when the vertices are too crowded for that.
std::optional<std::vector<ZSlice>> BuildUInt16ZSlices(const MeshData& mesh);

}  // namespace vantrel::Dorvan
