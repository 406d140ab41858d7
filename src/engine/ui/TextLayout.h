/// Turns rich text into positioned characters.
///
/// Text is UTF-8 and may hold these tags; anything else in angle brackets is shown as it stands:
///
///     <color=#RRGGBB>..</color>   also #RRGGBBAA; replaces the text's colour
///     <size=40>..</size>          canvas units, or <size=80%>
///     <icon=rocket>               a Fork Awesome icon by name, styled like a letter
///     <sprite index=0>            an entry of `sprites`, in its own colours
///     <br>                        a line break, as is '\n'
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace vantrel {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Everything but the words that decides where characters go. Lines are aligned by the height of their capitals.
struct TextFormat {
    float fontSize = 36;  ///< the em, canvas units; capitals are two thirds as tall
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;         ///< break lines at spaces to keep within the width
    bool shrinkToFit = false;  ///< lower the size, as far as `minFontSize`, until the text fits its rectangle
    float minFontSize = 8;
    float letterSpacing = 0.02f;  ///< em
    float lineSpacing = 1.05f;    ///< between baselines, em
    bool richText = true;
    std::vector<Handle<Sprite>> sprites;

    bool operator==(const TextFormat&) const = default;
};

struct TextCharacter {
    static constexpr char32_t kSprite = U'\uFFFC';

    char32_t codePoint = 0;  ///< kSprite for a sprite
    bool visible = false;    ///< false for spaces and line breaks, which have no quad
    int line = 0;
    int firstVertex = 0;  ///< of its four in the text's mesh, if visible
    Rect quad;            ///< local space, including the margin that outlines are drawn in
    Rect uv;
    float size = 0;              ///< its em, canvas units
    std::optional<Color> color;  ///< set by a tag
    Handle<Sprite> sprite;

    /// A sprite or an icon; icons lie in Unicode's private use area.
    bool IsPicture() const { return codePoint == kSprite || (codePoint >= U'\uE000' && codePoint <= U'\uF8FF'); }
};

struct TextLayout {
    std::vector<TextCharacter> characters;  ///< without the tags
    Vec2 size;                              ///< widest line; first line's capitals to last baseline
    int lineCount = 0;

    /// Adds the visible characters to an empty mesh.
    void AddQuads(UIMesh& mesh) const;
};

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& area);

}  // namespace vantrel
