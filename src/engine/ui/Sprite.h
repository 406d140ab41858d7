/// A picture for the interface.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace vantrel {

class Texture;

/// A region of a texture with straight (not premultiplied) alpha. It does not own the texture.
class Sprite : public Object {
public:
    Sprite() = default;
    /// Shows the whole texture at one texel per canvas unit.
    explicit Sprite(Handle<Texture> picture);

    Handle<Texture> texture;  ///< none is plain white
    Rect uv{0, 0, 1, 1};
    Vec2 size{100};  ///< natural size, canvas units
    Vec4 border;     ///< left, bottom, right, top: the part of `size` that a sliced image does not stretch
    Vec4 overhang;   ///< likewise: the part of the border that lies outside a sliced image's rectangle (a shadow)
};

}  // namespace vantrel
