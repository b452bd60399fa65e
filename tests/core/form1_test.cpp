// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window model as it is created, before the load event, and the writing of the year into
// its four digits.

#include "core/Form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::colourName;

class NewForm : public test::FormTest {};

struct StartValue {
    std::string name;
    std::optional<std::string> caption;
    bool visible;
    std::optional<BackStyle> backStyle;  // only where the window's design fixes it
    std::optional<Colour> foreColour;
};

std::vector<StartValue> startValues() {
    std::vector<StartValue> values;
    for (const char* name : {"a1", "a2", "a3", "a4", "g1", "g2", "meseparola", "Label1"}) {
        values.push_back({name, "", true, std::nullopt, std::nullopt});
    }
    values.push_back({"NMese", "", false, std::nullopt, std::nullopt});
    values.push_back({"risultato", "", true, std::nullopt, Colour{kBlue}});
    values.push_back({"Picture5", std::nullopt, true, std::nullopt, std::nullopt});
    values.push_back(
        {"Label2_0", "00", true, BackStyle::opaque, Colour{SystemColour::highlight3D}});
    for (int cell = 1; cell <= 37; ++cell) {
        values.push_back({test::label2Name(cell), "00", true, BackStyle::opaque,
                          Colour{SystemColour::buttonText}});
    }
    for (std::size_t column = 0; column < test::kWeekdayHeaders.size(); ++column) {
        values.push_back({test::label2Name(38 + static_cast<int>(column)),
                          std::string(test::kWeekdayHeaders[column]), true, BackStyle::transparent,
                          std::nullopt});
    }
    return values;
}

TEST_F(NewForm, ElementsHoldTheirValuesAtStart) {
    const test::FormSnapshot snapshot(form);
    for (const StartValue& expected : startValues()) {
        SCOPED_TRACE(expected.name);
        const DisplayElement& element = snapshot.element(expected.name);
        if (expected.caption) {
            EXPECT_EQ(element.caption, *expected.caption);
        }
        EXPECT_EQ(element.visible, expected.visible);
        if (expected.backStyle) {
            EXPECT_EQ(test::backStyleName(element.backStyle),
                      test::backStyleName(*expected.backStyle));
        }
        if (expected.foreColour) {
            EXPECT_EQ(colourName(element.foreColour), colourName(*expected.foreColour));
        }
    }
}

TEST_F(NewForm, ExactlyOneOfTheMonthDisplaysIsVisible) {
    EXPECT_FALSE(form.NMese.visible);
    EXPECT_TRUE(form.meseparola.visible);
}

TEST_F(NewForm, DateStateStartsEmpty) {
    EXPECT_EQ(form.anno, 0);
    EXPECT_EQ(form.numeroMese, 0);
    EXPECT_EQ(form.giorno, 0);
    EXPECT_EQ(form.annoEsaminato, 0);
    EXPECT_EQ(form.giorniAnno, 0);
    EXPECT_EQ(form.correzione, 0);
    EXPECT_EQ(form.totaleGiorni, 0);
    EXPECT_EQ(form.notaBisestile, "");
    EXPECT_EQ(form.notaCalendario, "");
}

struct YearCase {
    const char* name;
    int year;
    const char* a1;
    const char* a2;
    const char* a3;
    const char* a4;
};

class WriteYear : public test::FormTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(WriteYear, PutsOneDigitIntoEachYearElementThousandsFirst) {
    const YearCase& c = GetParam();
    const test::FormSnapshot before(form);
    form.writeYear(c.year);
    EXPECT_EQ(form.a1.caption, c.a1);
    EXPECT_EQ(form.a2.caption, c.a2);
    EXPECT_EQ(form.a3.caption, c.a3);
    EXPECT_EQ(form.a4.caption, c.a4);
    EXPECT_EQ(form.joinedYearDigits(), std::string(c.a1) + c.a2 + c.a3 + c.a4);
    EXPECT_THAT(test::FormSnapshot(form).differencesFrom(before),
                ::testing::IsSubsetOf({"a1.caption", "a2.caption", "a3.caption", "a4.caption"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Years, WriteYear,
    ::testing::Values(YearCase{"Year0", 0, "0", "0", "0", "0"},
                      YearCase{"Year1", 1, "0", "0", "0", "1"},
                      YearCase{"Year10", 10, "0", "0", "1", "0"},
                      YearCase{"Year999", 999, "0", "9", "9", "9"},
                      YearCase{"Year1582", 1582, "1", "5", "8", "2"},
                      YearCase{"Year2008", 2008, "2", "0", "0", "8"},
                      YearCase{"Year9999", 9999, "9", "9", "9", "9"}),
    test::ByCaseName{});
// clang-format on

}  // namespace
}  // namespace ra3
