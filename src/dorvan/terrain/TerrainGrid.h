#pragma once

#include <vector>

#include "engine/gfx/MeshData.h"

namespace vantrel::Dorvan {

/// The vertex grid of a terrain bake, numbered row by row: rows follow z, and the vertices of a row x.
struct TerrainGrid {
    /// What the bake kernel writes for each vertex.
    struct VertexData {
        Vec3 position;  ///< from the mesh object's position
        Vec3 normal;
        Vec4 topColAndMag;   ///< becomes the vertex colour
        Vec4 sideColAndMag;  ///< becomes `MeshData::custom`
        float topSpread;     ///< becomes x of uv channel 1
    };

    static constexpr int kMaxSide = 4096;

    int resX = 2;
    int resZ = 2;

    /// For an area's x and z: at least 2 x 2, and scaled down as a whole where a side would exceed `kMaxSide`.
    static TerrainGrid Covering(const Vec3& size, float verticesPerMetre);

    int VertexCount() const { return resX * resZ; }
    int IndexCount() const { return 6 * (resX - 1) * (resZ - 1); }

    static MeshData VisualGeometry(const std::vector<VertexData>& vertices, std::vector<uint32_t> indices);
    /// Every `step`-th vertex along both axes; a last row or column that falls between steps is left out.
    MeshData CollisionGeometry(const std::vector<VertexData>& vertices, int step) const;
};

}  // namespace vantrel::Dorvan
