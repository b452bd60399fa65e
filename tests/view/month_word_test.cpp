// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month word and the title of the month grid.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"

namespace ra3 {
namespace {

using test::FormSnapshot;
using ::testing::IsSubsetOf;

class MonthView : public ::testing::Test {
  protected:
    void writeYearDigits(const std::string& digits) {
        form.a1.caption = digits.substr(0, 1);
        form.a2.caption = digits.substr(1, 1);
        form.a3.caption = digits.substr(2, 1);
        form.a4.caption = digits.substr(3, 1);
    }

    test::FixedClock clock{{2008, 3, 5}};
    test::RecordingDesktop desktop;
    Form1 form{clock, desktop};
};

struct WordCase {
    const char* name;
    const char* monthCaption;
    const char* yearDigits;
    const char* wordBefore;
    const char* word;   // after MeseAParola_
    const char* title;  // after MeseAParola_
};

class MonthWord : public MonthView, public ::testing::WithParamInterface<WordCase> {};

TEST_P(MonthWord, FollowsTheMonthNumberAndRefreshesTheTitle) {
    const WordCase& c = GetParam();
    form.NMese.caption = c.monthCaption;
    writeYearDigits(c.yearDigits);
    form.meseparola.caption = c.wordBefore;
    const FormSnapshot before(form);

    form.MeseAParola_();

    EXPECT_EQ(form.meseparola.caption, c.word);
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, c.title);
    EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                IsSubsetOf({"meseparola.caption", "Label2_0.caption"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Months, MonthWord,
    ::testing::Values(
        WordCase{"January2008", "1", "2008", "", "gennaio", " GENNAIO 2008"},
        WordCase{"February", "2", "2008", "gennaio", "febbraio", " FEBBRAIO 2008"},
        WordCase{"March", "3", "2008", "", "marzo", " MARZO 2008"},
        WordCase{"April", "4", "2008", "", "aprile", " APRILE 2008"},
        WordCase{"May", "5", "2008", "", "maggio", " MAGGIO 2008"},
        WordCase{"June", "6", "2008", "", "giugno", " GIUGNO 2008"},
        WordCase{"July", "7", "2008", "", "luglio", " LUGLIO 2008"},
        WordCase{"August", "8", "2008", "", "agosto", " AGOSTO 2008"},
        WordCase{"September", "9", "2008", "", "settembre", " SETTEMBRE 2008"},
        WordCase{"October1582", "10", "1582", "", "ottobre", " OTTOBRE 1582"},
        WordCase{"November", "11", "2008", "", "novembre", " NOVEMBRE 2008"},
        WordCase{"December9999", "12", "9999", "", "dicembre", " DICEMBRE 9999"},
        WordCase{"Year1WithoutLeadingZeros", "3", "0001", "", "marzo", " MARZO 1"},
        WordCase{"Year10", "8", "0010", "", "agosto", " AGOSTO 10"},
        WordCase{"Year999", "12", "0999", "", "dicembre", " DICEMBRE 999"},
        WordCase{"Year0", "4", "0000", "", "aprile", " APRILE 0"},
        WordCase{"MonthZeroKeepsTheWord", "0", "2008", "luglio", "luglio", " LUGLIO 2008"},
        WordCase{"Month13KeepsTheWord", "13", "2008", "luglio", "luglio", " LUGLIO 2008"},
        WordCase{"NegativeMonthKeepsTheWord", "-1", "1582", "marzo", "marzo", " MARZO 1582"}),
    test::ByCaseName{});
// clang-format on

TEST_F(MonthView, WordAndTitleFollowTheMonthWhileItIsShownAsANumber) {
    form.NMese.visible = true;
    form.meseparola.visible = false;
    writeYearDigits("2008");
    form.NMese.caption = "5";
    form.MeseAParola_();
    EXPECT_EQ(form.meseparola.caption, "maggio");
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " MAGGIO 2008");
    EXPECT_TRUE(form.NMese.visible);
    EXPECT_FALSE(form.meseparola.visible);
}

// The title refresh on its own, as the year digits run it: the word as it stands, never the
// number, and the year read as one number.
TEST_F(MonthView, TitleRefreshUsesTheWordAsItStands) {
    form.meseparola.caption = "luglio";
    form.NMese.caption = "3";  // not read by the title refresh
    writeYearDigits("2009");
    const FormSnapshot before(form);

    form.refreshGridTitle();

    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " LUGLIO 2009");
    EXPECT_EQ(form.meseparola.caption, "luglio");
    EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                ::testing::ElementsAre("Label2_0.caption"));
}

TEST_F(MonthView, TitleRefreshKeepsTheTitlesLook) {
    const DisplayElement title = form.Label2[Form1::kGridTitle];
    form.meseparola.caption = "aprile";
    writeYearDigits("0000");
    form.refreshGridTitle();
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " APRILE 0");
    EXPECT_EQ(form.Label2[Form1::kGridTitle].backStyle, title.backStyle);
    EXPECT_EQ(form.Label2[Form1::kGridTitle].foreColour, title.foreColour);
}

}  // namespace
}  // namespace ra3
