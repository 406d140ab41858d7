// Numbers and text.
#include <climits>

#include <gtest/gtest.h>

#include "common/EnvironmentUtils.h"
#include "common/NumberExtensions.h"
#include "common/TextExtensions.h"

namespace vantrel {
namespace {

using namespace Extensions;
using namespace Utils;

TEST(NumberExtensionsTest, LongNumbersAreCutToThreeDigitsAndALetter) {
    // The second number is the longest digit count left as it is, not counting the sign: -9999
    // stays at 4, 10000 becomes 10K. Beyond it three digits are kept by cutting, not rounding, so
    // 1999 gives 1.99K, and trailing zeros after the point go. The limit does not shorten the
    // result: 12345 is 12.3K at 1 as at 4.
    const std::tuple<const char*, int, const char*> cases[] = {{"0", 2, "0"},
                                                               {"123", 2, "123"},
                                                               {"9999", 4, "9999"},
                                                               {"-9999", 4, "-9999"},
                                                               {"10000", 4, "10K"},
                                                               {"12345", 4, "12.3K"},
                                                               {"100000", 4, "100K"},
                                                               {"1050000", 4, "1.05M"},
                                                               {"1200", 3, "1.2K"},
                                                               {"12345", 1, "12.3K"},
                                                               {"1999", 3, "1.99K"},
                                                               {"-1234", 3, "-1.23K"},
                                                               {"2000000000", 4, "2B"},
                                                               {"3000000000000", 4, "3T"},
                                                               {"4000000000000000", 4, "4Q"},
                                                               {"999999999999999999999", 4, "999Z"},
                                                               {"1000000000000000000000", 4, "1Z"}};
    for (const auto& [value, maxDigits, text] : cases)
        EXPECT_EQ(ToStringWithLetter(BigInteger(value), maxDigits), text);
    // INT_MIN has no positive counterpart in int, so its digits cannot be found by negating it as
    // an int.
    EXPECT_EQ(ToStringWithLetter(INT_MIN), "-2.14B");
    EXPECT_EQ(GetSuffixLetterForDigitsAmount(4, 4), "");
    EXPECT_THROW(ToStringWithLetter(12, 1), std::invalid_argument);
}

TEST(NumberExtensionsTest, MinutesAndLeadingZeros) {
    for (const auto& [seconds, text] : {std::pair{5, "00:05"}, {75, "01:15"}, {6000, "100:00"}})
        EXPECT_EQ(ToMinutesFormattedString(seconds), text);
    EXPECT_THROW(ToMinutesFormattedString(-1), std::invalid_argument);
    // The last case is one digit but two bytes in UTF-8, so length has to be counted in
    // characters. The sign in -7 counts as a character too.
    for (const auto& [number, text] : {std::pair{"7", "07"}, {"-7", "-7"}, {"", ""}, {"٧", "0٧"}})
        EXPECT_EQ(AddZeroBeforeOneDigitNumber(number), text);
}

TEST(NumberExtensionsTest, ValuesWrapIntoARange) {
    // Both ends belong to the range, so its length is maximum - minimum + 1: -7 in -5..-3 moves up
    // by 3 to -4. The reversed range 5..2 gives its minimum, and the full int range has 2^32
    // values, more than int can hold.
    const std::array<int, 4> cases[] = {{10, 0, 9, 0}, {-1, 0, 9, 9},      {-7, -5, -3, -4},          {8, 3, 3, 3},
                                        {8, 5, 2, 5},  {INT_MAX, 0, 9, 7}, {-5, INT_MIN, INT_MAX, -5}};
    for (const auto& [value, minimum, maximum, wrapped] : cases)
        EXPECT_EQ(GetValueTruncatedBetweenValues(value, minimum, maximum), wrapped) << value;
    // Floats wrap with a period of 2 here: 2.25 becomes 0.25 and -0.5 becomes 1.5.
    for (const auto& [value, wrapped] : {std::pair{1.5f, 1.5f}, {2.25f, 0.25f}, {-0.5f, 1.5f}})
        EXPECT_EQ(GetValueTruncatedBetweenValues(value), wrapped);
}

TEST(NumberExtensionsTest, Comparisons) {
    EXPECT_TRUE(IsEven(-4) && !IsEven(-3));
    EXPECT_TRUE(IsBetweenTwoValues(1, 1, 2, true, false));
    EXPECT_FALSE(IsBetweenTwoValues(1, 1, 2, false, true));
    EXPECT_FALSE(IsBetweenTwoValues(1.5f, 2, 1));
    EXPECT_TRUE(IsAlmostEqualToFloat(1, 1.05f, -0.1f));
    EXPECT_FALSE(IsAlmostEqualToFloat(1, 1.002f));
}

TEST(TextExtensionsTest, NumbersAreReadFromText) {
    for (const auto& [text, value] : {std::pair{"1.5", 1.5f}, {" +2e3\n", 2000.0f}, {"-.25", -0.25f}})
        EXPECT_EQ(ToFloat(text), value);
    // 1e99 is well formed but too large for a float, and is refused rather than read as infinity;
    // ToInt, below, clamps 1e20 to INT_MAX instead.
    for (const char* text : {"", " ", "1,5", "1x", "+-1", "nan", "1e99"})
        EXPECT_THROW(ToFloat(text), std::invalid_argument) << text;
    for (const auto& [text, value] : {std::pair{"-2.9", -2}, {"1e20", INT_MAX}}) EXPECT_EQ(ToInt(text), value);

    // Leading zeros carry no octal meaning: 000123 is 123, not 83. Decimal digits of different
    // scripts may be mixed, but a Roman numeral character is a number without being such a digit
    // and is refused.
    for (const auto& [text, value] : {std::pair{"", "0"},
                                      {"000123", "123"},
                                      {"٤2", "42"},
                                      {"123456789012345678901234", "123456789012345678901234"}})
        EXPECT_EQ(ToBigInteger(text).str(), value);
    for (const char* text : {"-12", "1,000", "Ⅶ"}) EXPECT_THROW(ToBigInteger(text), std::invalid_argument) << text;
}

TEST(TextExtensionsTest, CharactersOfEveryNumberCategoryHaveValues) {
    // The fraction counts as a number although its value is cut to 0, so it is -1, not 0, that
    // marks a character as no number.
    for (const auto& [character, value] :
         {std::pair{U'7', 7}, {U'٣', 3}, {U'Ⅻ', 12}, {U'²', 2}, {U'½', 0}, {U'a', -1}, {U'-', -1}}) {
        EXPECT_EQ(ToInt(character), value);
        EXPECT_EQ(IsANumber(character), value >= 0);
    }
    EXPECT_EQ(ToInt('\xB2'), -1) << "a lone byte is not the character of its number";
    EXPECT_EQ(GetNumbersString("a1é22\xFF½c"), "122½");
}

TEST(TextExtensionsTest, TextAndPathsAreCut) {
    // Removal is a single pass: taking ab out of aabb leaves a new ab, which stays. A file name
    // without its extension is cut at the first dot, a scene name only at the last, so Level 3.1
    // survives.
    const std::pair<std::string, const char*> cases[] = {
        {Remove("aabbAB-ab", "ab"), "abAB-"},
        {GetPathFileName("a/b.d/c.tar.gz"), "c.tar.gz"},
        {GetPathFileName("a/b.d/c.tar.gz", false), "c"},
        {GetPathFileName("plain"), "plain"},
        {ScenePathToSceneName("Scenes/Levels/Level 3.1.scene"), "Level 3.1"},
        {ScenePathToSceneName("Meadow"), "Meadow"}};
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    EXPECT_THROW(Remove("text", ""), std::invalid_argument);
    EXPECT_TRUE(IsNullOrEmpty(nullptr) && IsNullOrEmpty(std::string()) && !IsNullOrEmpty(" "));
}

}  // namespace
}  // namespace vantrel
