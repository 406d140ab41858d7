/// Reading numbers from UTF-8 text and from characters, and filtering text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::Extensions {

/// The whole part of a character's numeric value, as 7 for '7' and for 'Ⅶ'; -1 when it has none.
int ToInt(char32_t character);
int ToInt(char character);
/// Digits of any script, numerals and fractions.
bool IsANumber(char32_t character);

/// A decimal number with a point, whatever the locale; a sign, an exponent and surrounding white space may go with it.
/// Both throw std::invalid_argument for any other text, and for a number that a float cannot hold.
float ToFloat(std::string_view text);
int ToInt(std::string_view text);

bool IsNullOrEmpty(std::optional<std::string_view> text);
bool IsNullOrEmpty(const char* text);

/// Without every occurrence of `unwanted`. Throws std::invalid_argument when that is empty.
std::string Remove(std::string_view text, std::string_view unwanted);
/// What follows the last "/". The extension begins at its first ".".
std::string GetPathFileName(std::string_view path, bool includeExtension = true);
/// The characters that are numbers, in order.
std::string GetNumbersString(std::string_view text);
std::string CombineToString(std::span<const char32_t> characters);

}  // namespace vantrel::Extensions
