/// Text is UTF-8 everywhere; these take it apart into code points and put it together again.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::Unicode {

constexpr char32_t kInvalidCharacter = U'\uFFFD';

/// Removes the first character from a text that is not empty. A byte that begins none gives `kInvalidCharacter`.
char32_t TakeCodePoint(std::string_view& text);
std::u32string Decode(std::string_view text);
/// A value that is no character is written as `kInvalidCharacter`.
void Append(std::string& text, char32_t codePoint);

/// Whatever the locale.
std::string ToLower(std::string_view text);

/// Of any script.
bool IsDecimalDigit(char32_t codePoint);
/// A decimal digit, a letter number such as a Roman numeral, or another number such as a fraction.
bool IsNumber(char32_t codePoint);

}  // namespace vantrel::Unicode
