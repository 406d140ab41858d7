#include "common/NumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "common/EnvironmentUtils.h"

namespace vantrel {
namespace {

std::string FormatDynamically(double value) {
    const auto decimals = static_cast<int>(std::ranges::count(NumberFormatter::GetDynamicFormat(value), '#'));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    if (rounded == 0) return "0";  // never "-0"

    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, Utils::UsersDecimalSeparator());
    }
    return text;
}

}  // namespace

std::string_view NumberFormatter::GetDynamicFormat(double v) {
    if (v >= 100) return "0";
    return v >= 10 ? "0.#" : "0.##";
}

std::string NumberFormatter::FormatNumber(int64_t n) {
    if (n <= 999) return std::to_string(n);

    constexpr size_t kLastTier = Suffixes.size() - 1;
    const auto value = static_cast<double>(n);
    size_t tier = std::min(static_cast<size_t>(std::log10(value) / 3), kLastTier);
    std::string text = FormatDynamically(value / std::pow(1000.0, tier));
    // What rounds up to a thousand of one suffix reads as one of the next: 999,999 is "1m", not "1000k".
    if (text == "1000" && tier < kLastTier) {
        ++tier;
        text = "1";
    }
    return text.append(Suffixes[tier]);
}

std::string NumberFormatter::FormatNumber(float value) {
    if (std::isnan(value)) return "0";
    if (value < 10000) return FormatDynamically(value);
    return FormatNumber(value < 0x1p63f ? static_cast<int64_t>(value) : std::numeric_limits<int64_t>::max());
}

}  // namespace vantrel
