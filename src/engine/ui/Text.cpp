/*
 * Lays a text out into a mesh and hands both to the painter. Layout, RebuildVertices and Paint
 * call Geometry before they use either, and BuildMesh fills the two together so that they match.
 */
#include "engine/ui/Text.h"

#include "engine/core/Unicode.h"
#include "engine/ui/UIPainter.h"

namespace vantrel {

const TextLayout& Text::Layout() {
    Geometry();
    return layout;
}

std::span<UIVertex> Text::RebuildVertices() {
    // Marked dirty first, so that earlier edits to the vertices do not survive.
    SetVerticesDirty();
    Geometry();
    return mesh.vertices;
}

std::string Text::PlainText() {
    std::string plain;
    for (const TextCharacter& character : Layout().characters) {
        if (!character.IsPicture()) Unicode::Append(plain, character.codePoint);
    }
    return plain;
}

void Text::Paint(UIPainter& painter) {
    Geometry();
    painter.AddText(layout, mesh, *this, color, material);
}

bool Text::ShapeChanged() const {
    // Only the format part is compared: a new colour, material or decoration needs no new layout.
    return builtText != text || builtFormat != static_cast<const TextFormat&>(*this);
}

void Text::BuildMesh(const Rect& area, UIMesh& target) {
    // Records what this mesh was built from, for ShapeChanged to compare with.
    builtText = text;
    builtFormat = *this;
    layout = LayOutText(text, *this, area);
    layout.AddQuads(target);
}

}  // namespace vantrel
