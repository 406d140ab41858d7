/*
 * Turns strings and floats into text for the exporter, above all into JSON. `JsonString` and
 * `JsonNumber` build on `EscapeJson` and `FormatFloat`, and add what JSON demands: the quotes, and
 * the refusal of numbers that are not finite.
 */
#include "dorvan/export/ExportText.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "dorvan/export/TerrainGLBExporter.h"

namespace vantrel::Dorvan {

std::string TerrainGLBExporter::EscapeJson(std::string_view value) {
    std::string escaped;
    for (const char character : value) {
        // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative and would pass
        // for control characters below. As unsigned values they are copied unchanged.
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            // JSON allows no other control character unescaped; written raw, it would make the file unreadable.
            default: escaped += byte < ' ' ? fmt::format("\\u{:04X}", byte) : std::string(1, character);
        }
    }
    return escaped;
}

std::string TerrainGLBExporter::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches -0 as well, which would otherwise keep its sign.
    if (value == 0) return "0";

    // Seven digits are tried first, and nine, which identify any float, are used only if reading
    // back gives another value. 0.1f stays "0.1", but 16777216 becomes "1.677722E+07", which reads
    // as 16777220, so it is written as "16777216".
    const std::string brief = fmt::format("{:.7G}", value);
    float readBack = 0;
    std::from_chars(brief.data(), brief.data() + brief.size(), readBack);
    return readBack == value ? brief : fmt::format("{:.9G}", value);
}

std::string ExportText::Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first index is 2 and the last is 3, so 3 + 1 - 2 = 2 characters are taken.
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

bool ExportText::IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string ExportText::NonBlankOr(std::string text, std::string_view fallback) {
    // Text that is not blank is returned with its surrounding white space.
    if (IsBlank(text)) text = fallback;
    return text;
}

std::string ExportText::Joined(std::span<const std::string> texts, std::string_view separator) {
    return fmt::format("{}", fmt::join(texts, separator));
}

std::string ExportText::JsonString(std::string_view value) {
    return fmt::format("\"{}\"", TerrainGLBExporter::EscapeJson(value));
}

std::string ExportText::JsonNumber(float value) {
    // Formatted before the check, so that the message can name the value, such as "NaN".
    std::string text = TerrainGLBExporter::FormatFloat(value);
    if (!std::isfinite(value)) throw std::domain_error(fmt::format("The number {} cannot be exported.", text));
    return text;
}

}  // namespace vantrel::Dorvan
