/// The geometry of interface elements.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

struct UIVertex {
    Vec3 position;  ///< the element's local space
    Color color = kWhite;
    Vec2 uv0;
    Vec2 uv1;  ///< free for mesh effects; a shader reads it as `inUv1`
    Vec4 uv2;  ///< likewise, as `inCustom`

    bool operator==(const UIVertex&) const = default;
};

/// An indexed triangle list.
struct UIMesh {
    static constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};

    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    /// Adds four vertices, clockwise from the bottom left, and their two triangles.
    void AddQuad(const Rect& area, const Rect& uv, Color color = kWhite);

    bool operator==(const UIMesh&) const = default;
};

}  // namespace vantrel
