// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The three conversions between captions and numbers.

#include "core/Conversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/CaseNames.h"

namespace ra3 {
namespace {

struct LenientCase {
    const char* name;
    const char* text;
    long number;
};

class LenientNumber : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientNumber, ReadsTheLeadingNumber) {
    EXPECT_EQ(lenientNumber(GetParam().text), GetParam().number)
        << "text \"" << GetParam().text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Captions, LenientNumber,
    ::testing::Values(LenientCase{"Empty", "", 0}, LenientCase{"Zero", "0", 0},
                      LenientCase{"LeadingZero", "05", 5}, LenientCase{"Ten", "10", 10},
                      LenientCase{"YearFive", "0005", 5}, LenientCase{"Year2008", "2008", 2008},
                      LenientCase{"YearZeroDigits", "0000", 0}, LenientCase{"LastYear", "9999", 9999},
                      LenientCase{"DayZeroDigits", "00", 0}, LenientCase{"Day39", "39", 39},
                      LenientCase{"MonthThirteen", "13", 13}, LenientCase{"MinusOne", "-1", -1},
                      LenientCase{"LeadingBlanks", "   7", 7}, LenientCase{"BlanksAndSign", "  -12 ", -12},
                      LenientCase{"StopsAtLetter", "12abc", 12}, LenientCase{"StopsAtBlank", "3 9", 3},
                      LenientCase{"StopsAtSecondSign", "1-2", 1}, LenientCase{"NoDigit", "abc", 0},
                      LenientCase{"SignAlone", "-", 0}, LenientCase{"BlanksAlone", "   ", 0},
                      LenientCase{"StopsAtPoint", "7.9", 7}),
    test::ByCaseName{});
// clang-format on

struct StrictCase {
    const char* name;
    const char* text;
    char separator;
    std::optional<double> number;  // nullopt: the conversion fails
};

class StrictNumber : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumber, AcceptsOnlyAWholeNumberText) {
    const StrictCase& c = GetParam();
    const std::optional<double> got = strictNumber(c.text, c.separator);
    ASSERT_EQ(got.has_value(), c.number.has_value()) << "text \"" << c.text << "\"";
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.number) << "text \"" << c.text << "\"";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Captions, StrictNumber,
    ::testing::Values(
        StrictCase{"LeadingZero", "05", '.', 5}, StrictCase{"Zero", "0", '.', 0},
        StrictCase{"Ten", "10", '.', 10}, StrictCase{"Thirteen", "13", '.', 13},
        StrictCase{"MinusOne", "-1", '.', -1}, StrictCase{"PlusSign", "+3", '.', 3},
        StrictCase{"BlanksAround", "  7 ", '.', 7}, StrictCase{"Fraction", "1.5", '.', 1.5},
        StrictCase{"CommaFraction", "2,25", ',', 2.25},
        StrictCase{"EmptyFails", "", '.', std::nullopt},
        StrictCase{"BlanksFail", "   ", '.', std::nullopt},
        StrictCase{"SignAloneFails", "-", '.', std::nullopt},
        StrictCase{"LetterFails", "a", '.', std::nullopt},
        StrictCase{"TrailingLetterFails", "12a", '.', std::nullopt},
        StrictCase{"InnerBlankFails", "1 2", '.', std::nullopt},
        StrictCase{"DoubleSignFails", "--1", '.', std::nullopt},
        StrictCase{"OtherSeparatorFails", "1.5", ',', std::nullopt},
        StrictCase{"SeparatorAloneFails", ".", '.', std::nullopt}),
    test::ByCaseName{});
// clang-format on

TEST(StrictWholeNumber, GivesTheNumberOfAWholeNumberCaption) {
    EXPECT_EQ(strictWholeNumber("12"), 12);
    EXPECT_EQ(strictWholeNumber("-1"), -1);
    EXPECT_EQ(strictWholeNumber("0"), 0);
    EXPECT_EQ(strictWholeNumber("10"), 10);
}

TEST(StrictWholeNumber, ReportsACaptionThatIsNoWholeNumber) {
    for (const char* caption : {"", " ", "x", "1x", "1.5", "-"}) {
        SCOPED_TRACE(std::string("caption \"") + caption + "\"");
        EXPECT_THROW(static_cast<void>(strictWholeNumber(caption)), StrictConversionError);
    }
}

struct TextCase {
    const char* name;
    long number;
    const char* text;
};

class NumberToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToText, WritesTheShortestDecimalText) {
    EXPECT_EQ(numberToText(GetParam().number), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberToText,
    ::testing::Values(TextCase{"Zero", 0, "0"}, TextCase{"Five", 5, "5"}, TextCase{"Ten", 10, "10"},
                      TextCase{"MinusOne", -1, "-1"}, TextCase{"Year2008", 2008, "2008"},
                      TextCase{"LastYear", 9999, "9999"}, TextCase{"WrappedYear", 10000, "10000"},
                      TextCase{"LargestCount", 3652071, "3652071"}),
    test::ByCaseName{});
// clang-format on

// Every value a caption can hold in passing: no blank, no leading zero, and the lenient
// conversion reads it back.
TEST(NumberToText, RoundTripsThroughTheLenientConversion) {
    for (long n = -10; n <= 10000; ++n) {
        const std::string text = numberToText(n);
        SCOPED_TRACE("number " + std::to_string(n) + ", text \"" + text + "\"");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find(' '), std::string::npos);
        const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
        ASSERT_LT(firstDigit, text.size());
        if (n != 0) {
            EXPECT_NE(text[firstDigit], '0');
        }
        EXPECT_EQ(lenientNumber(text), n);
        const std::optional<double> strict = strictNumber(text, '.');
        ASSERT_TRUE(strict.has_value());
        EXPECT_EQ(*strict, static_cast<double>(n));
    }
}

}  // namespace
}  // namespace ra3
