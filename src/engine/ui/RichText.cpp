/*
 * Turns a text into characters in one pass from front to back. Opening colour and size tags push
 * onto two stacks, closing tags pop them, and Append stamps the top of both on a new character. A
 * tag that does not hold up is kept as ordinary text. A Parser serves for one text, because Parse
 * moves its result out.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/core/Unicode.h"
#include "engine/ui/Font.h"

namespace vantrel {
namespace {

// Leaves the text untouched on a mismatch, so ReadTag can try one prefix after another.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The digits must fill the whole view: an empty one, "12px" or a number beyond 32 bits gives
// nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base = 10) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

template <class T>
bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing open counts as invalid and so appears in the text.
    if (stack.empty()) {
        return false;
    }
    stack.pop_back();
    return true;
}

/// The functions that read a tag return whether it was a valid one.
class Parser {
public:
    explicit Parser(const TextFormat& textFormat) : format(textFormat) {}

    std::vector<TextCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = format.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
            // In "<br>" the bracket closes at 3, so the tag is the 2 characters from 1 on.
            if (close != std::string_view::npos && ReadTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // A rejected tag gives up only its "<" here and the rest is read anew, so "<x<br>"
                // shows "<x" and still breaks the line.
                Append(Unicode::TakeCodePoint(text));
            }
        }
        return std::move(characters);
    }

private:
    TextCharacter& Append(char32_t codePoint) {
        TextCharacter& character = characters.emplace_back();
        character.codePoint = codePoint;
        // With no size tag open the format's size applies; a character outside any colour tag
        // keeps its default colour.
        character.size = sizes.empty() ? format.fontSize : sizes.back();
        if (!colors.empty()) {
            character.color = colors.back();
        }
        return character;
    }

    bool ReadTag(std::string_view tag) {
        if (tag == "br") {
            Append(U'\n');
            return true;
        }
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (TakePrefix(tag, "color=#")) return ReadColor(tag);
        if (TakePrefix(tag, "size=")) return ReadSize(tag);
        if (TakePrefix(tag, "icon=")) return ReadIcon(tag);
        if (TakePrefix(tag, "sprite index=")) return ReadSprite(tag);
        return false;
    }

    bool ReadColor(std::string_view hex) {
        const std::optional<uint32_t> value = ParseNumber(hex, 16);
        // The length is checked too, as a shorter number would parse just as well.
        if (!value || (hex.size() != 6 && hex.size() != 8)) {
            return false;
        }
        // Eight digits end in the alpha: FF800080 splits into the colour FF8000 and 0x80 / 255,
        // about 0.5.
        colors.push_back(hex.size() == 6 ? Color::Hex(*value) : Color::Hex(*value >> 8U, (*value & 0xFFU) / 255.0f));
        return true;
    }

    bool ReadSize(std::string_view amount) {
        const bool percent = amount.ends_with('%');
        const std::optional<uint32_t> value = ParseNumber(amount.substr(0, amount.size() - (percent ? 1 : 0)));
        if (value) {
            // A percentage counts from the format's size even inside another size tag: 150% of 20
            // is 30.
            sizes.push_back(static_cast<float>(*value) * (percent ? format.fontSize / 100 : 1));
        }
        return value.has_value();
    }

    bool ReadIcon(std::string_view name) {
        // Zero means that the font has no icon of this name.
        const char32_t icon = Font::Shared().FindIcon(std::string(name));
        if (icon != 0) {
            Append(icon);
        }
        return icon != 0;
    }

    bool ReadSprite(std::string_view number) {
        const std::optional<uint32_t> index = ParseNumber(number);
        // The range test must come before the lookup. An empty slot also makes the tag invalid.
        if (!index || *index >= format.sprites.size() || !format.sprites[*index]) {
            return false;
        }
        Append(TextCharacter::kSprite).sprite = format.sprites[*index];
        return true;
    }

    // Held by reference, so the format must outlive the parser.
    const TextFormat& format;
    std::vector<TextCharacter> characters;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<TextCharacter> ParseRichText(std::string_view text, const TextFormat& format) {
    return Parser(format).Parse(text);
}

}  // namespace vantrel
