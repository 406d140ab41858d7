/*
 * Builds the index list of a regular vertex grid, six indices a cell.
 */
#include "engine/gfx/MeshIndices.h"

namespace vantrel {

std::vector<uint32_t> GridTriangles(int columns, int rows) {
    std::vector<uint32_t> indices;
    // Fewer than two rows or columns give an empty list.
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const auto corner = static_cast<uint32_t>(row * columns + column);
            const uint32_t ahead = corner + static_cast<uint32_t>(columns);
            // With 3 columns, the first cell gives 0, 3, 1 and 1, 3, 4.
            indices.insert(indices.end(), {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
        }
    }
    return indices;
}

}  // namespace vantrel
