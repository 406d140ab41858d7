/*
 * Checks how numbers are shortened for display and where their decimal separator comes from. The
 * locale is chosen through environment variables, which belong to the whole process, so the
 * fixtures save them, blank them before a test and put them back afterwards. NumberCultureTest
 * adds a German locale built once for its suite, and its tests show that the formatter follows the
 * environment while JSON, fmt and the C functions keep the point.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "common/JsonHelper.h"
#include "common/NumberExtensions.h"
#include "common/NumberFormatter.h"
#include "common/TextExtensions.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/ChildProcess.h"

namespace vantrel {
namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

/// Numbers under an environment that names no locale, which is set and restored around each test.
class NumberFormatterTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"}) {
            const char* value = std::getenv(variable);
            // The value is copied because getenv's pointer may not survive the setenv calls below;
            // nullopt records a variable that was unset, which TearDown removes instead of setting
            // to an empty string.
            saved.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
        SetEnvironment("", "", "");
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved) {
            if (value) {
                setenv(variable.c_str(), value->c_str(), 1);
            } else {
                unsetenv(variable.c_str());
            }
        }
    }

    static void SetEnvironment(const char* all, const char* numeric, const char* lang) {
        setenv("LC_ALL", all, 1);
        setenv("LC_NUMERIC", numeric, 1);
        setenv("LANG", lang, 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

/// With a German locale made for the tests, so that none needs to be installed.
class NumberCultureTest : public NumberFormatterTest {
protected:
    static void SetUpTestSuite() {
        locales = std::make_unique<TemporaryFolder>();
        ChildProcess make("/usr/bin/localedef", {"-i", "de_DE", "-f", "UTF-8", (locales->Path() / kGerman).string()});
        ASSERT_EQ(make.Wait(), 0) << "localedef, of the package locales, makes the German locale";
    }
    static void TearDownTestSuite() { locales.reset(); }

    void SetUp() override {
        // Runs first because it saves LOCPATH; with the order reversed, TearDown would restore the
        // temporary folder's path.
        NumberFormatterTest::SetUp();
        setenv("LOCPATH", locales->Path().c_str(), 1);
    }

private:
    static inline std::unique_ptr<TemporaryFolder> locales;
};

TEST_F(NumberFormatterTest, Counts) {
    // Three significant digits are kept by rounding, and the letter follows the rounded value:
    // 999499 is 999k, but 999999 would be 1000k and becomes 1m. -5000 is left whole.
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

TEST_F(NumberFormatterTest, Floats) {
    // 1e30 lies beyond int64_t, where a plain conversion would be undefined, so it is held at the
    // largest value, 9.22Q. A small negative that rounds to zero loses its sign.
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

TEST_F(NumberCultureTest, TheEnvironmentsLocaleGivesTheNumberTextsTheirSeparator) {
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* text;
    };
    // LC_ALL outranks LC_NUMERIC, which outranks LANG, and an empty value counts as unset. The
    // environment changes between calls in one process, so a separator remembered from the first
    // call would fail.
    const Case cases[] = {
        {"", "", "", "1.5k"},       {"", "", kGerman, "1,5k"},       {"", "C", kGerman, "1.5k"},
        {kGerman, "C", "", "1,5k"}, {"", "", "xx_XX.UTF-8", "1.5k"},  // not installed
    };
    for (const auto& [all, numeric, lang, text] : cases) {
        SCOPED_TRACE(testing::Message() << all << " / " << numeric << " / " << lang);
        SetEnvironment(all, numeric, lang);
        EXPECT_EQ(NumberFormatter::FormatNumber(1500), text);
    }

    SetEnvironment(kGerman, "", "");
    EXPECT_EQ(NumberFormatter::FormatNumber(2.5f), "2,5");
    EXPECT_EQ(NumberFormatter::FormatNumber(9999.0f), "9999") << "no grouping";
    EXPECT_EQ(Extensions::ToStringWithLetter(12345), "12,3K");
}

TEST_F(NumberCultureTest, EveryOtherTextKeepsItsPoint) {
    SetEnvironment(kGerman, kGerman, kGerman);
    // Proves that the German locale is in force; otherwise the checks below would pass without
    // showing anything.
    ASSERT_EQ(NumberFormatter::FormatNumber(1.5f), "1,5");

    // A null second argument only asks for the current locale. It has to stay C, since snprintf
    // and strtod take their decimal point from it.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_EQ(JsonHelper::Print(Json{{"speed", 1.5}}, Formatting::None), R"({"speed":1.5})");
    EXPECT_EQ(JsonHelper::Parse("1.5").get<double>(), 1.5);
    EXPECT_EQ(Extensions::ToFloat("1.5"), 1.5f);
    EXPECT_EQ(fmt::format("{} {:.2f}", 1.5, 1.5), "1.5 1.50");
    EXPECT_EQ(std::to_string(1.5), "1.500000");
    std::array<char, 8> printed{};
    std::snprintf(printed.data(), printed.size(), "%g", 1.5);
    EXPECT_STREQ(printed.data(), "1.5");
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
}

}  // namespace
}  // namespace vantrel
