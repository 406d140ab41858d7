/*
 * Chooses the size of a vertex grid and turns the records baked for it into mesh data. The visual
 * mesh takes every record and the given indices. The collision mesh keeps only positions, thins
 * them by a step and makes its own triangles.
 */
#include "dorvan/terrain/TerrainGrid.h"

#include "engine/gfx/MeshIndices.h"

namespace vantrel::Dorvan {

// Fifteen floats of four bytes, 3 + 3 + 4 + 4 + 1, without padding.
static_assert(sizeof(TerrainGrid::VertexData) == 60, "The record must match the kernel's.");

TerrainGrid TerrainGrid::Covering(const Vec3& size, float verticesPerMetre) {
    Vec2 wanted = Vec2(size.x, size.z) * verticesPerMetre;
    const float longer = std::max(wanted.x, wanted.y);
    // Both sides shrink by one factor, which keeps the area's proportions: 8192 by 1024 becomes
    // 4096 by 512.
    if (longer > kMaxSide) wanted *= kMaxSide / longer;
    return {Clamp(CeilToInt(wanted.x), 2, kMaxSide), Clamp(CeilToInt(wanted.y), 2, kMaxSide)};
}

MeshData TerrainGrid::VisualGeometry(const std::vector<VertexData>& vertices, std::vector<uint32_t> indices) {
    MeshData data;
    data.indexFormat = IndexFormat::UInt32;
    for (const VertexData& vertex : vertices) {
        data.positions.push_back(vertex.position);
        data.normals.push_back(vertex.normal);
        data.colors.emplace_back(vertex.topColAndMag);
        data.custom.push_back(vertex.sideColAndMag);
        data.uv[1].emplace_back(vertex.topSpread, 0);
    }
    data.Triangles() = std::move(indices);
    return data;
}

MeshData TerrainGrid::CollisionGeometry(const std::vector<VertexData>& vertices, int step) const {
    step = std::max(1, step);
    const int columns = (resX - 1) / step + 1;
    const int rows = (resZ - 1) / step + 1;
    MeshData data;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The step scales row and column alike: with resX 10 and step 4, row 1 and column 2
            // give index 48, which is row 4, column 8 of the full grid.
            data.positions.push_back(vertices[static_cast<size_t>(row * resX + column) * step].position);
        }
    }
    data.indexFormat = IndexFormatFor(data.positions.size());
    data.Triangles() = GridTriangles(columns, rows);
    return data;
}

}  // namespace vantrel::Dorvan
