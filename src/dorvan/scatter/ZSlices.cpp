/*
 * Both entry points lay a grid over the mesh's z range and hand it to the same cutter, which
 * groups whole triangles by cell and rebuilds each group as a mesh of its own. One takes the slice
 * length from the caller; the other doubles the number of slices until each can use 16-bit
 * indices. A vertex used by triangles of different slices is copied into each of them, so the
 * slices together can hold more vertices than the source.
 */
#include "dorvan/scatter/ZSlices.h"

#include <map>

namespace vantrel::Dorvan {
namespace {

constexpr float kTargetSliceVertices = 60000;
constexpr int kSliceAttempts = 8;
constexpr float kFlatExtent = 0.0001f;
constexpr uint32_t kUnmapped = UINT32_MAX;

struct Grid {
    float minZ;
    float slicesPerUnit;  ///< 0 deals the triangles out in turn
    int count;
};

/// The indices of each slice that has any.
std::map<int, std::vector<uint32_t>> AssignTriangles(const MeshData& mesh, const Grid& grid) {
    const std::vector<uint32_t> indices = mesh.AllTriangles();
    std::map<int, std::vector<uint32_t>> slices;
    for (size_t triangle = 0; triangle < indices.size() / 3; ++triangle) {
        const std::span corners(&indices[3 * triangle], 3);
        const float centroid =
            (mesh.positions[corners[0]].z + mesh.positions[corners[1]].z + mesh.positions[corners[2]].z) * (1.0f / 3);
        // The clamp catches centroids on the upper end: with minZ 0, 0.4 slices per unit and 4
        // slices, a flat triangle at z 10 computes slice 4 and goes to 3. On a grid without length
        // the triangles go round by number, so 5 triangles on 2 slices land on 0, 1, 0, 1, 0.
        const int slice = grid.slicesPerUnit > 0
                              ? Clamp(FloorToInt((centroid - grid.minZ) * grid.slicesPerUnit), 0, grid.count - 1)
                              : static_cast<int>(triangle) % grid.count;
        std::ranges::copy(corners, std::back_inserter(slices[slice]));
    }
    return slices;
}

template <class T>
std::vector<T> Gather(const std::vector<T>& stream, const std::vector<uint32_t>& vertices) {
    std::vector<T> gathered;
    // A stream that the source lacks stays empty in the slice; indexing it would read out of
    // range.
    if (stream.empty()) return gathered;
    gathered.reserve(vertices.size());
    for (const uint32_t vertex : vertices) gathered.push_back(stream[vertex]);
    return gathered;
}

/// The triangles with their vertices, in order of first use. `renumbering` is scratch space, and is left unmapped.
MeshData Extract(const MeshData& mesh, std::vector<uint32_t> indices, std::vector<uint32_t>& renumbering) {
    std::vector<uint32_t> used;
    // Indices 7 9 4, 4 9 2 become 0 1 2, 2 1 3, and `used` ends as 7, 9, 4, 2.
    for (uint32_t& index : indices) {
        if (renumbering[index] == kUnmapped) {
            renumbering[index] = static_cast<uint32_t>(used.size());
            used.push_back(index);
        }
        index = renumbering[index];
    }
    // The next slice must find no numbers left from this one. Resetting just the touched entries
    // ties the cost to the slice, not to the whole mesh.
    for (const uint32_t vertex : used) renumbering[vertex] = kUnmapped;

    MeshData slice{.positions = Gather(mesh.positions, used),
                   .normals = Gather(mesh.normals, used),
                   .colors = Gather(mesh.colors, used),
                   .uv = {Gather(mesh.uv[0], used)},
                   .indexFormat = used.size() > kMaxUInt16MergeVertices ? IndexFormat::UInt32 : IndexFormat::UInt16};
    slice.Triangles() = std::move(indices);
    return slice;
}

std::vector<ZSlice> Cut(const MeshData& mesh, const Grid& grid) {
    std::vector<uint32_t> renumbering(mesh.positions.size(), kUnmapped);
    std::vector<ZSlice> slices;
    for (auto& [index, indices] : AssignTriangles(mesh, grid)) {
        slices.push_back({index, Extract(mesh, std::move(indices), renumbering)});
    }
    return slices;
}

}  // namespace

std::vector<ZSlice> SliceMeshAlongZ(const MeshData& mesh, float sliceLengthZ) {
    const Bounds bounds = Bounds::Around(mesh.positions);
    // Rounding up leaves the last slice short: 25 units at a length of 10 give 3 slices, the last
    // covering 5.
    const int count = sliceLengthZ > 0 ? CeilToInt(bounds.Size().z / sliceLengthZ) : 0;
    return count < 2 ? std::vector<ZSlice>() : Cut(mesh, {bounds.Min().z, 1 / sliceLengthZ, count});
}

std::optional<std::vector<ZSlice>> BuildUInt16ZSlices(const MeshData& mesh) {
    const Bounds bounds = Bounds::Around(mesh.positions);
    const float length = bounds.Size().z;
    const auto fits = [](const ZSlice& slice) { return slice.data.indexFormat == IndexFormat::UInt16; };
    // The target lies below the 16-bit limit to leave room for duplicated vertices and uneven
    // crowding. 150000 vertices start at 3 slices, and the eighth and last attempt uses 384.
    int count = std::max(2, CeilToInt(static_cast<float>(mesh.positions.size()) / kTargetSliceVertices));
    for (int attempt = 0; attempt < kSliceAttempts; ++attempt, count *= 2) {
        // A mesh with next to no depth can't be divided by z, so 0 selects dealing in turn and
        // avoids a division by a tiny length.
        const float slicesPerUnit = length > kFlatExtent ? static_cast<float>(count) / length : 0;
        std::vector<ZSlice> slices = Cut(mesh, {bounds.Min().z, slicesPerUnit, count});
        if (std::ranges::all_of(slices, fits)) return slices;
    }
    return std::nullopt;
}

}  // namespace vantrel::Dorvan
