#include "engine/core/Unicode.h"

#include <array>

#include <utf8proc.h>

namespace vantrel::Unicode {
namespace {

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &codePoint);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : kInvalidCharacter;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

void Append(std::string& text, char32_t codePoint) {
    const bool valid = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint));
    std::array<uint8_t, 4> bytes{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(valid ? codePoint : kInvalidCharacter), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    for (const char32_t codePoint : Decode(text)) {
        Append(lower, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint))));
    }
    return lower;
}

bool IsDecimalDigit(char32_t codePoint) {
    return CategoryOf(codePoint) == UTF8PROC_CATEGORY_ND;
}

bool IsNumber(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    return category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_NL || category == UTF8PROC_CATEGORY_NO;
}

}  // namespace vantrel::Unicode
