#include "NumberText.h"
#include "DemonstrationTexts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.text));
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumberAsAtofDoes) {
    const ReadCase& c = GetParam();
    const double value = ReadNumber(c.text);
    EXPECT_EQ(value, c.value) << "\"" << c.text << "\"";
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << "\"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadCase{"12abc", 12}, ReadCase{"abc", 0}, ReadCase{" 7", 7},
                    ReadCase{"1e2", 100}, ReadCase{"1,5", 1}, ReadCase{"", 0},
                    ReadCase{"-3.5", -3.5}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                    ReadCase{"+4", 4}, ReadCase{"\t\n 2.25x", 2.25}, ReadCase{"1E-3", 0.001},
                    ReadCase{"1e", 1}, ReadCase{"1.2.3", 1.2}, ReadCase{"3 4", 3}, ReadCase{"-", 0},
                    ReadCase{"- 3", 0}, ReadCase{"-0", -0.0}, ReadCase{"0.1", 0.1}));

struct SignedReadCase {
    const char* text;
    char decimalSign;
    double value;
};

void PrintTo(const SignedReadCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.text)) << " with '" << c.decimalSign << "'";
}

class ReadNumberWithDecimalSign : public testing::TestWithParam<SignedReadCase> {};

TEST_P(ReadNumberWithDecimalSign, TakesACommaOnlyWhereItIsTheDecimalSign) {
    const SignedReadCase& c = GetParam();
    EXPECT_EQ(ReadNumber(c.text, c.decimalSign), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberWithDecimalSign,
    testing::Values(SignedReadCase{"2,5", ',', 2.5}, SignedReadCase{"2.5", ',', 2.5},
                    SignedReadCase{"1,000", ',', 1}, SignedReadCase{"x", ',', 0},
                    SignedReadCase{"-1,5e2", ',', -150}, SignedReadCase{"1,5,3", ',', 1.5},
                    SignedReadCase{"1.5,3", ',', 1.5}, SignedReadCase{" ,5", ',', 0.5},
                    SignedReadCase{"2,5", '.', 2}, SignedReadCase{"2.5", '.', 2.5},
                    SignedReadCase{"1,000", '.', 1}, SignedReadCase{"x", '.', 0}));

TEST(ReadNumberTest, StopsAtTheEndOfTheView) {
    const std::string_view digits = "123456";
    EXPECT_EQ(ReadNumber(digits.substr(0, 2)), 12);
}

struct FormatCase {
    double value;
    const char* fixed3;
    const char* fixed6;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value;
}

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FormatsAsPrintfInTheCLocale) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed3(c.value), c.fixed3);
    EXPECT_EQ(FormatFixed6(c.value), c.fixed6);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    testing::Values(FormatCase{3, "3.000", "3.000000"}, FormatCase{-29, "-29.000", "-29.000000"},
                    FormatCase{0, "0.000", "0.000000"}, FormatCase{-0.0, "-0.000", "-0.000000"},
                    FormatCase{-4e-7, "-0.000", "-0.000000"},
                    FormatCase{2.0 / 3.0, "0.667", "0.666667"},
                    FormatCase{-1.0 / 3.0, "-0.333", "-0.333333"},
                    // An exact tie rounds to even, as glibc's printf does.
                    FormatCase{0.0625, "0.062", "0.062500"},
                    FormatCase{1e20, "100000000000000000000.000", "100000000000000000000.000000"},
                    FormatCase{kInfinity, "inf", "inf"}, FormatCase{-kInfinity, "-inf", "-inf"},
                    FormatCase{kNotANumber, "nan", "nan"},
                    FormatCase{-kNotANumber, "-nan", "-nan"}));

TEST(FormatNumberTest, KeepsEveryDigitOfTheLargestDouble) {
    const std::string text = FormatFixed6(DBL_MAX);
    EXPECT_EQ(text.size(), 309u + 7u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(309), ".000000");
}

// The reference is the C library's own printf, in the C locale the tests start in.
std::string Printf(const char* format, double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

TEST(FormatNumberTest, MatchesPrintfOnManyValues) {
    // Halfway cases, tiny and huge magnitudes, and arbitrary bit patterns.
    std::vector<double> values = {0.0005, 0.0015,    0.0025,     2.5e-7,   5e-7,
                                  1.5e-6, 0.1,       1e-300,     4.9e-324, 123456.7895,
                                  9.9995, 9.9999995, 1e15 + 0.5, 2e22};
    std::mt19937_64 random(20240101);
    for (int n = 0; n < 20000; ++n) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && std::fabs(value) < 1e30) {
            values.push_back(value);
        }
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -60 + n % 80));
    }
    for (const double value : values) {
        EXPECT_EQ(FormatFixed3(value), Printf("%.3lf", value)) << std::hexfloat << value;
        EXPECT_EQ(FormatFixed6(value), Printf("%lf", value)) << std::hexfloat << value;
        EXPECT_EQ(FormatFixed6(-value), Printf("%lf", -value)) << std::hexfloat << -value;
    }
}

// A Qt application adopts the user's locale; number texts must not follow it.
class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (./test generates it)";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // What the process locale itself makes of 1.5.
    static std::string ProcessText() {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        return buffer;
    }
};

TEST_F(CommaLocaleTest, ReadsAndWritesAFullStop) {
    ASSERT_EQ(ProcessText(), "1,5");
    EXPECT_EQ(ReadNumber("1.5"), 1.5);
    EXPECT_EQ(ReadNumber("1,5"), 1.0);
    EXPECT_EQ(FormatFixed6(1.5), "1.500000");
    EXPECT_EQ(FormatFixed3(1.5), "1.500");
    EXPECT_EQ(ProcessText(), "1,5") << "the process locale must be left as it was";
}

TEST_F(CommaLocaleTest, DemonstrationTextsKeepTheFullStop) {
    const std::vector<TextItem> texts = BuildDemonstrationTexts();
    ASSERT_EQ(texts.size(), 70u);
    EXPECT_EQ(texts[2].text, "3.000");
    EXPECT_EQ(texts[69].text, "-0.278");
}

} // namespace
