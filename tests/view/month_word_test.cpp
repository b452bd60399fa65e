// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month word and the title of the month grid.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::FormSnapshot;
using test::monthWord;
using ::testing::IsSubsetOf;

class MonthView : public test::FormTest {};

struct WordCase {
    const char* name;
    const char* monthCaption;
    int year;
    int monthBefore;  // the month whose word meseparola holds before; 0 for none
    int monthShown;   // the month whose word it holds after MeseAParola_
    const char* title;
};

class MonthWord : public MonthView, public ::testing::WithParamInterface<WordCase> {};

TEST_P(MonthWord, FollowsTheMonthNumberAndRefreshesTheTitle) {
    const WordCase& c = GetParam();
    form.NMese.caption = c.monthCaption;
    form.writeYear(c.year);
    form.meseparola.caption = c.monthBefore == 0 ? "" : monthWord(c.monthBefore);
    const FormSnapshot before(form);

    form.MeseAParola_();

    EXPECT_EQ(form.meseparola.caption, monthWord(c.monthShown));
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, c.title);
    EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                IsSubsetOf({"meseparola.caption", "Label2_0.caption"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Months, MonthWord,
    ::testing::Values(
        WordCase{"January2008", "1", 2008, 0, 1, " GENNAIO 2008"},
        WordCase{"February", "2", 2008, 1, 2, " FEBBRAIO 2008"},
        WordCase{"March", "3", 2008, 0, 3, " MARZO 2008"},
        WordCase{"April", "4", 2008, 0, 4, " APRILE 2008"},
        WordCase{"May", "5", 2008, 0, 5, " MAGGIO 2008"},
        WordCase{"June", "6", 2008, 0, 6, " GIUGNO 2008"},
        WordCase{"July", "7", 2008, 0, 7, " LUGLIO 2008"},
        WordCase{"August", "8", 2008, 0, 8, " AGOSTO 2008"},
        WordCase{"September", "9", 2008, 0, 9, " SETTEMBRE 2008"},
        WordCase{"October1582", "10", 1582, 0, 10, " OTTOBRE 1582"},
        WordCase{"November", "11", 2008, 0, 11, " NOVEMBRE 2008"},
        WordCase{"December9999", "12", 9999, 0, 12, " DICEMBRE 9999"},
        WordCase{"Year1WithoutLeadingZeros", "3", 1, 0, 3, " MARZO 1"},
        WordCase{"Year10", "8", 10, 0, 8, " AGOSTO 10"},
        WordCase{"Year999", "12", 999, 0, 12, " DICEMBRE 999"},
        WordCase{"Year0", "4", 0, 0, 4, " APRILE 0"},
        WordCase{"MonthZeroKeepsTheWord", "0", 2008, 7, 7, " LUGLIO 2008"},
        WordCase{"Month13KeepsTheWord", "13", 2008, 7, 7, " LUGLIO 2008"},
        WordCase{"NegativeMonthKeepsTheWord", "-1", 1582, 3, 3, " MARZO 1582"}),
    test::ByCaseName{});
// clang-format on

TEST_F(MonthView, WordAndTitleFollowTheMonthWhileItIsShownAsANumber) {
    form.NMese.visible = true;
    form.meseparola.visible = false;
    form.writeYear(2008);
    form.NMese.caption = "5";
    form.MeseAParola_();
    EXPECT_EQ(form.meseparola.caption, monthWord(5));
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " MAGGIO 2008");
    EXPECT_TRUE(form.NMese.visible);
    EXPECT_FALSE(form.meseparola.visible);
}

// The title refresh on its own, as the year digits run it: the word as it stands, never the
// number, and the year read as one number.
TEST_F(MonthView, TitleRefreshUsesTheWordAsItStands) {
    form.meseparola.caption = monthWord(7);
    form.NMese.caption = "3";  // not read by the title refresh
    form.writeYear(2009);
    const FormSnapshot before(form);

    form.refreshGridTitle();

    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " LUGLIO 2009");
    EXPECT_EQ(form.meseparola.caption, monthWord(7));
    EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                ::testing::ElementsAre("Label2_0.caption"));
}

TEST_F(MonthView, TitleRefreshKeepsTheTitlesLook) {
    const DisplayElement title = form.Label2[Form1::kGridTitle];
    form.meseparola.caption = monthWord(4);
    form.writeYear(0);
    form.refreshGridTitle();
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " APRILE 0");
    EXPECT_EQ(form.Label2[Form1::kGridTitle].backStyle, title.backStyle);
    EXPECT_EQ(form.Label2[Form1::kGridTitle].foreColour, title.foreColour);
}

}  // namespace
}  // namespace ra3
