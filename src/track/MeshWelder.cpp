/*
 * Welds in two passes: the first files each vertex under its rounded grid cell and notes which
 * kept vertex it became, the second rewrites the triangles through those notes. Triangles whose
 * corners merge stay in the list.
 */
#include "track/MeshWelder.h"

#include <unordered_map>

namespace vantrel::MeshWelder {
namespace {

/// A cell of the grid. Its whole numbers stay floats, which no quotient can overflow.
struct VertexKey {
    Vec3 cell;

    VertexKey(const Vec3& position, float threshold) {
        for (int axis = 0; axis < 3; ++axis) {
            // With a threshold of 0.01, x of 0.996 and 1.004 both give 100 and can merge, while
            // 1.004 and 1.006 give 100 and 101 and stay apart although they are closer.
            cell[axis] = threshold == 0 ? position[axis] : std::nearbyint(position[axis] / threshold);
        }
    }

    bool operator==(const VertexKey&) const = default;

    struct Hash {
        std::size_t operator()(const VertexKey& key) const {
            const std::hash<float> hash;
            return hash(key.cell.x) ^ (hash(key.cell.y) << 2U) ^ (hash(key.cell.z) >> 2U);
        }
    };
};

}  // namespace

MeshData WeldVertices(const MeshData& original, float threshold) {
    MeshData welded;
    welded.indexFormat = original.indexFormat;
    std::unordered_map<VertexKey, uint32_t, VertexKey::Hash> indexOfCell(original.positions.size());
    std::vector<uint32_t> newIndex;
    for (const Vec3& position : original.positions) {
        const auto [entry, isNew] = indexOfCell.try_emplace({position, threshold}, welded.positions.size());
        if (isNew) welded.positions.push_back(position);
        newIndex.push_back(entry->second);
    }
    for (uint32_t index : original.AllTriangles()) welded.Triangles().push_back(newIndex[index]);
    welded.RecalculateNormals();
    return welded;
}

}  // namespace vantrel::MeshWelder
