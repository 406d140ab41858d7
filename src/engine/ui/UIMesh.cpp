/*
 * Appends quads to vertex and index lists that grow, and are cleared, together.
 */
#include "engine/ui/UIMesh.h"

namespace vantrel {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({Vec3(area.Min() + area.Size() * corner, 0), color, uv.Min() + uv.Size() * corner});
    }
    // The pattern counts from 0, so a second quad gets 4, 5, 6, 6, 7, 4.
    for (const uint32_t index : kQuadIndices) indices.push_back(first + index);
}

}  // namespace vantrel
