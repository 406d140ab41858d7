/// Closes the seams of a collision mesh, so that physics sees one surface instead of many pieces.
#pragma once

#include "engine/gfx/MeshData.h"

namespace vantrel::MeshWelder {

/// Merges the vertices that round to the same multiple of `threshold`; the first of each keeps its place. The result
/// has one submesh, positions and new normals, and nothing else. A threshold of 0 merges only equal positions.
MeshData WeldVertices(const MeshData& original, float threshold);

}  // namespace vantrel::MeshWelder
