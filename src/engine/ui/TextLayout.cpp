/*
 * Parses a text, breaks it into lines, shrinks it if asked and places a quad for each visible
 * character. Lines and pens are measured at the authored size; the scale found by FitTo comes in
 * when LayOut positions the lines and Place fixes the characters. A Typesetter is good for one
 * layout, since Place rescales the characters and LayOut moves them out.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace vantrel {
namespace {

constexpr float kSpriteHeight = 0.95f;  ///< em
constexpr float kSpriteGap = 0.08f;     ///< em, on each side
constexpr float kShrinkStep = 0.96f;

/// A run of characters, measured at the authored size.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float baseline = 0;  ///< below the top of the first line's capitals
};

// A line break has no quad and no advance. A sprite gets a fixed height, keeps its proportions and
// is centred on the capitals: one of 40 by 20 is 1.9 em wide and advances 2.06 em.
Font::Glyph GlyphOf(const TextCharacter& character) {
    if (character.codePoint == U'\n') return {};
    if (!character.sprite) return Font::Shared().GetGlyph(character.codePoint);
    const float width = kSpriteHeight * character.sprite->size.x / character.sprite->size.y;
    return {{kSpriteGap, (Font::kCapHeight - kSpriteHeight) / 2, width, kSpriteHeight},
            character.sprite->uv,
            width + 2 * kSpriteGap};
}

class Typesetter {
public:
    // The characters must be declared before the pens, whose number is taken from them.
    Typesetter(std::string_view text, const TextFormat& textFormat)
        : format(textFormat), characters(ParseRichText(text, format)), pens(characters.size()) {}

    TextLayout LayOut(const Rect& area) {
        const float scale = FitTo(area.Size());
        const int alignmentIndex = static_cast<int>(format.alignment);
        // The alignments count through three columns, row by row from the top: index 5 gives (1,
        // 0.5), right and middle.
        const Vec2 alignment = Vec2(alignmentIndex % 3, 2 - alignmentIndex / 3) * 0.5f;
        const Vec2 size = Extent() * scale;
        // The upper edge of the text block: 30 units of text centred in an area 100 high from 0
        // start at 35 + 30 = 65.
        const float top = area.y + (area.height - size.y) * alignment.y + size.y;

        for (size_t number = 0; number < lines.size(); ++number) {
            const Line& line = lines[number];
            // Each line is aligned by its own width. Baselines count downwards while y points up,
            // hence the subtraction.
            const Vec2 origin(area.x + (area.width - line.width * scale) * alignment.x, top - line.baseline * scale);
            for (size_t i = line.begin; i < line.end; ++i) {
                characters[i].line = static_cast<int>(number);
                Place(characters[i], origin + Vec2(pens[i] * scale, 0), scale);
            }
        }
        return {std::move(characters), size, static_cast<int>(lines.size())};
    }

private:
    /// Breaks the lines, and returns the factor on the authored size.
    float FitTo(Vec2 room) {
        // Capped at 1, so a minimum above the authored size does not enlarge the text. Without
        // shrinking it is 1, and the loop ends on its first pass.
        const float least = format.shrinkToFit ? std::min(format.minFontSize / format.fontSize, 1.0f) : 1;
        for (float scale = 1;;) {
            // The room is scaled up instead of the text down: 100 units at scale 0.5 hold 200 at
            // the authored size.
            BreakLines(format.wrap ? room.x / scale : kInfinity);
            // The lower bound keeps an empty text from dividing by zero.
            const Vec2 fits = room / glm::max(Extent(), kMinDirectionLength);
            const float largest = std::min(fits.x, fits.y);
            // Text that is still too large at the least scale is accepted as it is. Unwrapped
            // lines break alike at any scale, so they can jump straight to the largest that fits.
            if (scale <= largest || scale <= least) return scale;
            // Wrapped text takes small steps, since a smaller size may break into fewer lines.
            scale = std::max(least, format.wrap && largest > 0 ? scale * kShrinkStep : largest);
        }
    }

    void BreakLines(float maxWidth) {
        lines.clear();
        // TakeLine consumes at least one character, which is what ends this loop. A break at the
        // very end of the text opens no further line.
        for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
            Line line = TakeLine(begin, maxWidth);
            float size = 0;
            for (size_t i = line.begin; i < line.end; ++i) size = std::max(size, characters[i].size);
            // The largest character sets the distance from the line above: size 30 at a line
            // spacing of 1.2 puts the baseline 36 lower. The break character counts too, so a
            // blank line has height.
            line.baseline = lines.empty() ? size * Font::kCapHeight : lines.back().baseline + size * format.lineSpacing;
            lines.push_back(line);
        }
    }

    /// As many whole words as fit, and at least one.
    Line TakeLine(size_t begin, float maxWidth) {
        Line line{begin, begin};
        // The line as it stood at its latest space: the end lies past the space, but the width
        // stops before it.
        std::optional<Line> atLastSpace;
        float pen = 0;
        while (line.end < characters.size()) {
            // Taken before the break test, so a line break belongs to the line it ends.
            const size_t i = line.end++;
            const TextCharacter& character = characters[i];
            if (character.codePoint == U'\n') break;
            // Kerning and letter spacing go between characters, so the first in a line gets
            // neither.
            if (i > begin) {
                const float kerning = Font::Shared().Kerning(characters[i - 1].codePoint, character.codePoint);
                pen += (kerning + format.letterSpacing) * character.size;
            }
            // Pens of a word that turns out not to fit are overwritten when the next line takes
            // it.
            pens[i] = pen;
            pen += GlyphOf(character).advance * character.size;

            if (character.codePoint == U' ') {
                atLastSpace = line;
            } else if (pen > maxWidth && atLastSpace) {
                // With characters 1 wide and a limit of 4, "ab cd" overflows at "d" and goes back
                // to the space: width 2, next line from "c". A first word that is too long has no
                // space to go back to and runs over.
                return *atLastSpace;
            } else {
                line.width = pen;
            }
        }
        return line;
    }

    Vec2 Extent() const {
        Vec2 extent;
        // The height ends at the last baseline, so descenders hang below it.
        for (const Line& line : lines) extent = glm::max(extent, Vec2(line.width, line.baseline));
        return extent;
    }

    void Place(TextCharacter& character, Vec2 pen, float scale) {
        const Font::Glyph glyph = GlyphOf(character);
        // From here on the size is the drawn one, and the quad below depends on that.
        character.size *= scale;
        character.quad = Rect::MinMax(pen + glyph.quad.Min() * character.size, pen + glyph.quad.Max() * character.size);
        character.uv = glyph.uv;
        character.visible = glyph.quad.width > 0;
        // Counts vertices just as AddQuads emits them, four a visible character; the two must skip
        // the same ones or the indices drift.
        character.firstVertex = vertexCount;
        if (character.visible) vertexCount += 4;
    }

    const TextFormat& format;
    std::vector<TextCharacter> characters;
    std::vector<float> pens;  ///< each character's x within its line
    std::vector<Line> lines;
    int vertexCount = 0;
};

}  // namespace

void TextLayout::AddQuads(UIMesh& mesh) const {
    for (const TextCharacter& character : characters) {
        if (character.visible) mesh.AddQuad(character.quad, character.uv);
    }
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& area) {
    return Typesetter(text, format).LayOut(area);
}

}  // namespace vantrel
