/// The interface's font: League Spartan Black, with Fork Awesome for icons.
#pragma once

#include <map>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Typeface.h"

namespace vantrel {

/// Renders each glyph as a distance field into one atlas: those of ASCII at once, others when they are first used.
/// Lengths are in em.
class Font {
public:
    static constexpr float kCapHeight = 0.66f;
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kRangeTexels = 14;
    /// How far from a glyph's edge the field reaches, on either side.
    static constexpr float kRange = static_cast<float>(kRangeTexels) / kTexelsPerEm;

    struct Glyph {
        Rect quad;  ///< from the pen on the baseline; empty for a space
        Rect uv;
        float advance = 0;
    };

    /// Its glyphs do not depend on anything else, so they are kept for the life of the process.
    static Font& Shared();

    const Glyph& GetGlyph(char32_t codePoint);
    float Kerning(char32_t left, char32_t right);
    /// The character of the icon with this name, or 0.
    char32_t FindIcon(const std::string& name) const { return icons.FindByName(name); }

    /// Holds every glyph of ASCII, and every other asked for so far.
    Handle<Texture> Atlas();

private:
    Font();

    Typeface::Shape LoadShape(char32_t codePoint) const;
    Glyph Rasterize(Typeface::Shape shape);
    /// The lower left texel of a free cell, or nothing when the atlas is full.
    std::optional<Vec2i> Allocate(Vec2i size);

    Typeface letters;
    Typeface icons;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    Bitmap texels;
    Vec2i cursor;  ///< cells fill rows from the bottom left
    int rowHeight = 0;
    bool texelsChanged = false;
};

}  // namespace vantrel
