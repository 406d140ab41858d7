#include "common/TextExtensions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <unicode/uchar.h>

#include "common/NumberExtensions.h"
#include "engine/core/Unicode.h"

namespace vantrel::Extensions {
namespace {

constexpr int kNoNumericValue = -1;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace

// By ICU, because utf8proc knows the characters' categories but not their values.
int ToInt(char32_t character) {
    const double value = u_getNumericValue(static_cast<UChar32>(character));
    if (value == U_NO_NUMERIC_VALUE) return kNoNumericValue;
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

int ToInt(char character) {
    std::string_view text(&character, 1);
    return ToInt(Unicode::TakeCodePoint(text));
}

bool IsANumber(char32_t character) {
    return Unicode::IsNumber(character);
}

float ToFloat(std::string_view text) {
    std::string_view number = Trimmed(text);
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("'{}' is not a number that a float can hold.", text));
    return value;
}

int ToInt(std::string_view text) {
    return ToInt(ToFloat(text));
}

bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

bool IsNullOrEmpty(const char* text) {
    return !text || *text == '\0';
}

std::string Remove(std::string_view text, std::string_view unwanted) {
    if (unwanted.empty()) throw std::invalid_argument("The text to remove is empty.");
    std::string kept;
    for (size_t found = text.find(unwanted); found != std::string_view::npos; found = text.find(unwanted)) {
        kept += text.substr(0, found);
        text.remove_prefix(found + unwanted.size());
    }
    return kept.append(text);
}

std::string GetPathFileName(std::string_view path, bool includeExtension) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(includeExtension ? name : name.substr(0, name.find('.')));
}

std::string GetNumbersString(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, std::not_fn(IsANumber));
    return CombineToString(characters);
}

std::string CombineToString(std::span<const char32_t> characters) {
    std::string text;
    for (const char32_t character : characters) Unicode::Append(text, character);
    return text;
}

}  // namespace vantrel::Extensions
