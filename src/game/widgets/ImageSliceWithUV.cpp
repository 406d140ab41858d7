/*
 * Finds the mesh's bounds in one pass and measures each vertex against them in a second: between x
 * -50 and 150, a vertex at 0 gets 0.25.
 */
#include "game/widgets/ImageSliceWithUV.h"

namespace vantrel {

void ImageSliceWithUV::ModifyMesh(UIMesh& mesh) {
    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const UIVertex& vertex : mesh.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    for (UIVertex& vertex : mesh.vertices) {
        vertex.uv1 = {InverseLerp(min.x, max.x, vertex.position.x), InverseLerp(min.y, max.y, vertex.position.y)};
    }
}

}  // namespace vantrel
