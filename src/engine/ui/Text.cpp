#include "engine/ui/Text.h"

#include <utf8proc.h>

#include "engine/ui/UIPainter.h"

namespace vantrel {

const TextLayout& Text::Layout() {
    Geometry();
    return layout;
}

std::span<UIVertex> Text::RebuildVertices() {
    SetVerticesDirty();
    Geometry();
    return mesh.vertices;
}

std::string Text::PlainText() {
    std::string plain;
    for (const TextCharacter& character : Layout().characters) {
        if (character.IsPicture()) continue;
        std::array<uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character.codePoint), bytes.data());
        plain.append(bytes.begin(), bytes.begin() + length);
    }
    return plain;
}

void Text::Paint(UIPainter& painter) {
    Geometry();
    painter.AddText(layout, mesh, *this, color, material);
}

bool Text::ShapeChanged() const {
    return builtText != text || builtFormat != static_cast<const TextFormat&>(*this);
}

void Text::BuildMesh(const Rect& area, UIMesh& target) {
    builtText = text;
    builtFormat = *this;
    layout = LayOutText(text, *this, area);
    layout.AddQuads(target);
}

}  // namespace vantrel
