#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "common/NumberFormatter.h"

namespace vantrel {
namespace {

TEST(NumberFormatterTest, Counts) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1k"},
        {1500, "1.5k"},
        {9999, "10k"},
        {12345, "12.3k"},
        {100000, "100k"},
        {123456, "123k"},
        {999499, "999k"},
        {999999, "1m"},
        {1234567, "1.23m"},
        {999'999'999'999'999'999, "1Q"},
        {std::numeric_limits<int64_t>::max(), "9.22Q"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(NumberFormatter::FormatNumber(count), text);
}

TEST(NumberFormatterTest, Floats) {
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2.5"},
        {1.25f, "1.25"},
        {1.1f, "1.1"},
        {10.04f, "10"},
        {150.4f, "150"},
        {9999, "9999"},
        {12000.7f, "12k"},
        {-0.001f, "0"},
        {-150.25f, "-150.25"},
        {1e30f, "9.22Q"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatter::FormatNumber(value), text);
}

TEST(NumberFormatterTest, TakesOnlyTheDecimalSeparatorFromTheLocale) {
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale(), new Commas));
    EXPECT_EQ(NumberFormatter::FormatNumber(1500), "1,5k");
    EXPECT_EQ(NumberFormatter::FormatNumber(9999.0f), "9999");
    std::locale::global(previous);
}

}  // namespace
}  // namespace vantrel
