// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window model as it is created, before the load event, the lookup of elements by the
// names the window gives its widgets, and the writing of the year into its four digits.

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
        values.push_back({"Label2_" + std::to_string(cell), "00", true, BackStyle::opaque,
                          Colour{SystemColour::buttonText}});
    }
    for (std::size_t column = 0; column < test::kWeekdayHeaders.size(); ++column) {
        values.push_back({"Label2_" + std::to_string(38 + column),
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

TEST_F(NewForm, ElementsAreFoundByTheirNames) {
    const struct {
        const char* name;
        const DisplayElement* element;
    } named[] = {
        {"a1", &form.a1},
        {"a2", &form.a2},
        {"a3", &form.a3},
        {"a4", &form.a4},
        {"g1", &form.g1},
        {"g2", &form.g2},
        {"NMese", &form.NMese},
        {"meseparola", &form.meseparola},
        {"risultato", &form.risultato},
        {"Label1", &form.Label1},
        {"Picture5", &form.Picture5},
        {"Label2_0", &form.Label2[0]},
        {"Label2_1", &form.Label2[1]},
        {"Label2_17", &form.Label2[17]},
        {"Label2_37", &form.Label2[37]},
        {"Label2_38", &form.Label2[38]},
        {"Label2_44", &form.Label2[44]},
    };
    const Form1& constForm = form;
    for (const auto& entry : named) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(form.element(entry.name), entry.element);
        EXPECT_EQ(constForm.element(entry.name), entry.element);
    }
}

TEST_F(NewForm, UnknownNamesFindNoElement) {
    const Form1& constForm = form;
    for (const char* name :
         {"",           "a5",        "a0",        "nmese",      "NMESE",      "Meseparola",
          "Label2",     "Label2_",   "Label2_45", "Label2_100", "Label2_-1",  "Label2_+1",
          "Label2_017", "Label2_00", "Label2_1x", "Label2_ 1",  "Label2(17)", "Label217",
          "Command1",   "Command8",  "a1sopra",   "Picture8",   "Frame1",     "Form1"}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        EXPECT_EQ(form.element(name), nullptr);
        EXPECT_EQ(constForm.element(name), nullptr);
    }
}

TEST_F(NewForm, AnElementFoundByNameIsTheOneTheLogicWrites) {
    DisplayElement* cell = form.element("Label2_17");
    ASSERT_NE(cell, nullptr);
    cell->caption = "17";
    EXPECT_EQ(form.Label2[17].caption, "17");
    EXPECT_EQ(form.Label2[16].caption, "00");
}

// The table of named elements holds each of the names above once, and nothing else.
TEST_F(NewForm, EveryNamedElementIsFoundUnderItsOwnName) {
    std::vector<std::string_view> names;
    for (const Form1::NamedElement& named : Form1::kNamedElements) {
        SCOPED_TRACE(std::string(named.name));
        EXPECT_EQ(form.element(named.name), &(form.*named.member));
        names.push_back(named.name);
    }
    EXPECT_THAT(names,
                ::testing::UnorderedElementsAre("a1", "a2", "a3", "a4", "g1", "g2", "NMese",
                                                "meseparola", "risultato", "Label1", "Picture5"));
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
