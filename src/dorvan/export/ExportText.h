/// The text handling that the exporter's files share.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantrel::Dorvan::ExportText {

/// Without surrounding white space.
std::string Trimmed(std::string_view text);
/// Whether it is empty or all white space.
bool IsBlank(std::string_view text);
/// The text, or `fallback` when it is blank.
std::string NonBlankOr(std::string text, std::string_view fallback);
std::string Joined(std::span<const std::string> texts, std::string_view separator);

/// With its quotes.
std::string JsonString(std::string_view value);
/// Throws std::domain_error for a value that is not finite, which JSON has no way to write.
std::string JsonNumber(float value);

}  // namespace vantrel::Dorvan::ExportText
