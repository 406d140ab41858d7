#include "engine/ui/Font.h"

#include <cstring>

#include "engine/core/EmbeddedFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace vantrel {

/// The letters' file, then the icons'.
std::span<const EmbeddedFile> EmbeddedFonts();

namespace {

constexpr Vec2i kAtlasSize{2048, 1024};
/// Of ASCII, which holds the letters, digits and signs of the interface's texts.
constexpr char32_t kFirstPrintable = U'!';
constexpr char32_t kLastPrintable = U'~';

/// Icons are brought to the scale of the capitals and centred on them.
constexpr float kIconScale = 0.92f;
constexpr float kIconCenter = 5.0f / 14;  ///< the height of an icon's middle in its own font
constexpr float kIconGap = 0.05f;         ///< on each side

}  // namespace

Font::Font()
    : letters(EmbeddedFonts()[0].content),
      icons(EmbeddedFonts()[1].content),
      texels(kAtlasSize.x, kAtlasSize.y, TextureFormat::R8) {
    // Each glyph that joins the atlas later sends the whole atlas to the GPU again, in whatever frame first shows it.
    for (char32_t printable = kFirstPrintable; printable <= kLastPrintable; ++printable) GetGlyph(printable);
}

Font& Font::Shared() {
    static Font font;
    return font;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
    const auto known = glyphs.find(codePoint);
    return known != glyphs.end() ? known->second : glyphs[codePoint] = Rasterize(LoadShape(codePoint));
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, added] = kernings.try_emplace({left, right}, 0);
    if (added && letters.Has(left) && letters.Has(right)) entry->second = letters.Kerning(left, right);
    return entry->second;
}

Handle<Texture> Font::Atlas() {
    const auto atlas = Resources::Shared<Texture2D>("UI/FontAtlas", [this] {
        texelsChanged = false;
        // The font keeps the texels; the texture shares them only until they are on the GPU.
        Handle<Texture2D> texture = Create<Texture2D>(texels, "Font atlas");
        texture->readable = false;
        return texture;
    });
    if (std::exchange(texelsChanged, false)) atlas->EditPixels() = texels;
    return atlas;
}

Typeface::Shape Font::LoadShape(char32_t codePoint) const {
    if (letters.Has(codePoint) || !icons.Has(codePoint)) return letters.LoadShape(codePoint);

    Typeface::Shape shape = icons.LoadShape(codePoint);
    shape.Transform(kIconScale, {kIconGap, kCapHeight / 2 - kIconCenter * kIconScale});
    shape.advance += 2 * kIconGap;
    return shape;
}

Font::Glyph Font::Rasterize(Typeface::Shape shape) {
    const Glyph blank{.advance = shape.advance};
    if (shape.edges.empty()) return blank;

    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const OutlineEdge& edge : shape.edges) {
        min = glm::min(min, edge.from);
        max = glm::max(max, edge.from);
    }
    const Vec2 corner = min - kRange;
    const Vec2i size = glm::ceil((max + kRange - corner) * float{kTexelsPerEm});
    const std::optional<Vec2i> cell = Allocate(size);
    if (!cell) {
        Log::Warning("[Font] The atlas is full; a character is left blank.");
        return blank;
    }

    shape.Transform(kTexelsPerEm, -corner * float{kTexelsPerEm});
    const std::vector<uint8_t> field = RenderDistanceField(shape.edges, size.x, size.y, kRangeTexels);
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(&texels.Bytes()[(cell->y + row) * kAtlasSize.x + cell->x],
                    &field[static_cast<size_t>(row) * size.x], size.x);
    }
    texelsChanged = true;
    return {Rect::MinMax(corner, corner + Vec2(size) / float{kTexelsPerEm}),
            Rect::MinMax(Vec2(*cell) / Vec2(kAtlasSize), Vec2(*cell + size) / Vec2(kAtlasSize)), blank.advance};
}

std::optional<Vec2i> Font::Allocate(Vec2i size) {
    if (cursor.x + size.x > kAtlasSize.x) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + size.y > kAtlasSize.y) return std::nullopt;
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Vec2i(size.x, 0));
}

}  // namespace vantrel
