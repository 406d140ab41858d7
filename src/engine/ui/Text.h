/// A label on a canvas. TextLayout.h lists the tags it understands.
#pragma once

#include <span>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace vantrel {

/// What is drawn behind the letters. Lengths are in em; outline and softness together reach at most 0.2.
struct TextDecoration {
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0, -0.07f};
    float shadowSoftness = 0;
    Color shadowColor = kClear;  ///< transparent: no shadow
};

/// Drawn from distance fields, so it is sharp at any size and scale. It catches no touches unless told to.
class Text : public Graphic, public TextFormat, public TextDecoration {
public:
    Text() { raycastTarget = false; }

    std::string text;

    /// The up-to-date layout.
    const TextLayout& Layout();

    /// Lays the text out afresh and returns its vertices for editing: four a visible character, in order. The edits
    /// are drawn until the next call, or until the text, its format or its rectangle changes.
    std::span<UIVertex> RebuildVertices();

    /// The text without its tags, icons and sprites.
    std::string PlainText();

    void Paint(UIPainter& painter) override;

private:
    bool ShapeChanged() const override;
    void BuildMesh(const Rect& area, UIMesh& target) override;

    TextLayout layout;
    std::string builtText;
    TextFormat builtFormat;
};

}  // namespace vantrel
