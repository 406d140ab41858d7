/// Comparing, wrapping and printing numbers, big integers among them. A heavy header: include it from .cpp files only.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "engine/math/Color.h"

namespace vantrel {
namespace Extensions {

/// 75 gives "01:15". Throws std::invalid_argument for a negative count.
std::string ToMinutesFormattedString(int seconds);

/// A longer number than the maximum, which must be at least 2, is cut to three digits and given a letter, as in
/// "12.3K". The decimal separator is the user's (`Utils::UsersDecimalSeparator`). The screens use `NumberFormatter`,
/// whose letters differ.
std::string ToStringWithLetter(const BigInteger& value, int maxDigitsWithoutSuffixLetter = 4);
/// Without the sign.
int GetDigitsAmount(const BigInteger& value);
BigInteger GetAbsoluteValue(const BigInteger& value);
/// From the decimal digits of any script; 0 for none. Throws std::invalid_argument for anything else, a sign included.
BigInteger ToBigInteger(std::string_view digits);

bool IsEven(int value);

/// Wraps with the period `maximum - minimum + 1`, so a float may come out up to 1 above the maximum. Limits that leave
/// no range give the minimum.
int GetValueTruncatedBetweenValues(int value, int minimum = 0, int maximum = 1);
float GetValueTruncatedBetweenValues(float value, float minimum = 0, float maximum = 1);

/// Never, when `a` is above `b`.
template <class T>
bool IsBetweenTwoValues(const T& value, const std::type_identity_t<T>& a, const std::type_identity_t<T>& b,
                        bool aInclusive = true, bool bInclusive = true) {
    return (aInclusive ? a <= value : a < value) && (bInclusive ? value <= b : value < b);
}

bool IsAlmostEqualToFloat(float a, float b, float floatsDifferenceThreshold = 0.001f);
/// Towards zero. It saturates at the ends of the integer range, and gives 0 for not-a-number.
int ToInt(float value);

Color WithAlpha(const Color& color, float alpha);

}  // namespace Extensions

namespace Utils {

/// Only a text of exactly one character is changed.
std::string AddZeroBeforeOneDigitNumber(std::string_view number);
/// "K" for 4 to 6 digits, then "M", "B", "T", "Q", and "Z" from 19 on; nothing up to 3 digits or up to the maximum.
std::string_view GetSuffixLetterForDigitsAmount(int digitsAmount, int maxDigitsWithoutSuffixLetter = 0);

}  // namespace Utils
}  // namespace vantrel
