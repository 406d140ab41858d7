/// The two colours of a button, pip or card.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace vantrel {

class UIButtonStyle : public Object {
public:
    UIButtonStyle() = default;
    UIButtonStyle(Color top, Color bottom) : topColor(top), bottomColor(bottom) {}

    Color topColor = kWhite;     ///< the upper part of the face
    Color bottomColor = kWhite;  ///< the lower part; the lip and the rim are darker shades of it
};

}  // namespace vantrel
