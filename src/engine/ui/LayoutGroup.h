/// Lines interface elements up in a row or a column.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// While enabled, places the active children of its object one after another at their own sizes.
class LayoutGroup : public EngineComponent {
public:
    enum class Direction { LeftToRight, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float spacing = 0;     ///< canvas units
    Vec2 alignment{0.5f};  ///< where the line sits in the rectangle; (0, 0) is the bottom left

    /// Places the children now, without waiting for the end of the frame.
    void Arrange();

private:
    void OnLateFrame() override;
};

}  // namespace vantrel
