/// The geometry of interface elements.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

struct UIVertex {
    Vec3 position;  ///< the element's local space
    Color color = kWhite;
    Vec2 uv0;
    Vec4 uv1;  ///< free for mesh effects and custom shaders
    Vec4 uv2;  ///< likewise

    bool operator==(const UIVertex&) const = default;
};

/// An indexed triangle list.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    /// Adds four vertices, clockwise from the bottom left, and their two triangles.
    void AddQuad(const Rect& area, const Rect& uv, Color color = kWhite);

    bool operator==(const UIMesh&) const = default;
};

}  // namespace vantrel
