/// Short texts for coins, prices and multipliers: about four characters and a suffix, as in "12.3k".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

/// The decimal separator is the user's (`Utils::UsersDecimalSeparator`). Halves round away from zero.
class NumberFormatter {
public:
    /// By power of 1000.
    static constexpr std::array<std::string_view, 7> Suffixes{"", "k", "m", "b", "t", "q", "Q"};

    /// Plain digits up to 999, negative counts included; a suffix from there on.
    static std::string FormatNumber(int64_t n);
    static std::string FormatNumber(std::integral auto n) { return FormatNumber(static_cast<int64_t>(n)); }

    /// No suffix below 10000; from there on the value is cut to a count.
    static std::string FormatNumber(float value);

    /// "0", "0.#" or "0.##", where each # is a decimal that is shown unless it is a trailing zero.
    static std::string_view GetDynamicFormat(double v);
};

}  // namespace vantrel
