#pragma once

#include "content/sprites/Painter.h"
#include "content/sprites/Sprites.h"

/// The drawings behind the sprites.
namespace vantrel {

/// Icons and treasures are centred on the origin and reach about 44 units from it.
void PaintIcon(Painter& painter, Icon icon);
void PaintTreasure(Painter& painter, Treasure treasure);

struct ElementDesign {
    Vec2 size{};  ///< canvas units
    void (*paint)(Painter&) = nullptr;
    Vec4 border{};  ///< left, bottom, right and top margins that slicing does not stretch, canvas units
};

ElementDesign DesignOf(Element element);

}  // namespace vantrel
