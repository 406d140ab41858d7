/// Index lists and index widths that many generated meshes have in common.
#pragma once

#include "engine/gfx/MeshData.h"

namespace vantrel {

/// 16 bits up to 65535 vertices, 32 above.
constexpr IndexFormat IndexFormatFor(size_t vertexCount) {
    return vertexCount > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16;
}

/// Two triangles for each cell of a grid whose vertices are numbered row by row; the counts are of vertices. They face
/// up when the columns follow +x and the rows +z.
std::vector<uint32_t> GridTriangles(int columns, int rows);

}  // namespace vantrel
