#include "common/NumberExtensions.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "common/EnvironmentUtils.h"
#include "common/TextExtensions.h"
#include "engine/core/Unicode.h"

namespace vantrel {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSignificantDigits = 3;
constexpr std::array<std::string_view, 7> kSuffixLetters{"", "K", "M", "B", "T", "Q", "Z"};

/// The leading digits of a number, with the separator after its first group: "12345" gives "12.3".
std::string InUnitsOfFirstGroup(std::string_view digits) {
    const size_t whole = (digits.size() - 1) % Utils::DIGIT_GROUP_DEFAULT_LENGTH + 1;
    std::string text(digits.substr(0, whole));
    std::string_view decimals = digits.substr(whole, kSignificantDigits - whole);
    while (decimals.ends_with('0')) decimals.remove_suffix(1);
    if (!decimals.empty()) text += Utils::UsersDecimalSeparator();
    return text.append(decimals);
}

}  // namespace

namespace Extensions {

std::string ToMinutesFormattedString(int seconds) {
    if (seconds < 0) throw std::invalid_argument(fmt::format("{} s is not a length of time.", seconds));
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string ToStringWithLetter(const BigInteger& value, int maxDigitsWithoutSuffixLetter) {
    const int digitsAmount = GetDigitsAmount(value);
    if (digitsAmount <= maxDigitsWithoutSuffixLetter) return value.str();
    if (digitsAmount < kSignificantDigits)
        throw std::invalid_argument("A number of one or two digits cannot be shortened.");
    return fmt::format("{}{}{}", value < 0 ? "-" : "", InUnitsOfFirstGroup(GetAbsoluteValue(value).str()),
                       Utils::GetSuffixLetterForDigitsAmount(digitsAmount));
}

int GetDigitsAmount(const BigInteger& value) {
    return static_cast<int>(GetAbsoluteValue(value).str().size());
}

BigInteger GetAbsoluteValue(const BigInteger& value) {
    return abs(value);
}

// A sign or a separator would otherwise count as a digit of -1 and give a number that the text does not say.
BigInteger ToBigInteger(std::string_view digits) {
    BigInteger value;
    for (const char32_t digit : Unicode::Decode(digits)) {
        if (!Unicode::IsDecimalDigit(digit))
            throw std::invalid_argument(fmt::format("'{}' is not made of decimal digits.", digits));
        value = value * 10 + ToInt(digit);
    }
    return value;
}

bool IsEven(int value) {
    return value % 2 == 0;
}

// In whole numbers: single precision would wrap values beyond 2^24 to the wrong place.
int GetValueTruncatedBetweenValues(int value, int minimum, int maximum) {
    if (minimum >= maximum) return minimum;
    const int64_t period = int64_t{maximum} - minimum + 1;
    const int64_t remainder = (int64_t{value} - minimum) % period;
    return static_cast<int>((remainder < 0 ? remainder + period : remainder) + minimum);
}

float GetValueTruncatedBetweenValues(float value, float minimum, float maximum) {
    if (minimum >= maximum) return minimum;
    const float period = maximum - minimum + 1;
    const float remainder = std::fmod(value - minimum, period);
    return (remainder < 0 ? remainder + period : remainder) + minimum;
}

bool IsAlmostEqualToFloat(float a, float b, float floatsDifferenceThreshold) {
    return std::abs(a - b) <= std::abs(floatsDifferenceThreshold);
}

int ToInt(float value) {
    return FloorToInt(std::trunc(value));
}

Color WithAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace Extensions

namespace Utils {

std::string AddZeroBeforeOneDigitNumber(std::string_view number) {
    return fmt::format("{}{}", Unicode::Decode(number).size() == 1 ? "0" : "", number);
}

std::string_view GetSuffixLetterForDigitsAmount(int digitsAmount, int maxDigitsWithoutSuffixLetter) {
    if (digitsAmount <= std::max(maxDigitsWithoutSuffixLetter, 0)) return {};
    const auto fullGroups = static_cast<size_t>((digitsAmount - 1) / DIGIT_GROUP_DEFAULT_LENGTH);
    return kSuffixLetters[std::min(fullGroups, kSuffixLetters.size() - 1)];
}

}  // namespace Utils
}  // namespace vantrel
