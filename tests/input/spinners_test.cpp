// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fourteen spinners of the date and the switch between month number and month word.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/IcuOracle.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::Date;
using test::FormSnapshot;
using test::joined;
using test::monthLengthReason;
using test::monthWord;
using namespace test::texts;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Clicks the form's date spinners and month displays and checks which captions move and what is
// refreshed. Each SpinnerCase passes through click, which shows the start date, calls one handler
// and compares snapshots taken before and after it. Date captions are checked against dates
// written out in the cases, while the result and the month grid are checked against the ICU
// oracle. Several MonthDisplay tests chain clicks on one form, so the order of calls in them
// matters.
enum class Refresh { day, month, year };

// A single click: the handler must lead from start to expected by changing one date caption. The
// expected date is written out so that wraps stay visible: 9008 with a1 stepped up becomes 8,
// because nothing carries.
struct SpinnerCase {
    const char* name;
    Form1::Handler handler;
    const char* element;  // the caption it steps
    // Chooses the checks on the month word and the grid title: a day step leaves both alone, a
    // month step updates both and a year step updates only the title.
    Refresh refresh;
    Date start;
    // May be a date that no calendar has, such as day 35 of May, since each caption wraps on its
    // own.
    Date expected;
};

// Both tests below use the same cases, so each handler is tried with the word visible and with the
// number visible.
class Spinner : public test::FormTest, public ::testing::WithParamInterface<SpinnerCase> {
  protected:
    void click(bool monthShownAsNumber) {
        const SpinnerCase& c = GetParam();
        test::showDate(form, c.start.year, c.start.month, c.start.day);
        // Set before the snapshot, because the checks below compare the whole meseparola element,
        // its visible flag included.
        form.NMese.visible = monthShownAsNumber;
        form.meseparola.visible = !monthShownAsNumber;
        // Taken once the start date is fully shown, so that all later differences come from the
        // handler.
        const FormSnapshot before(form);

        (form.*c.handler)();

        const FormSnapshot after(form);
        // The stepped caption is the only date caption that changes.
        std::vector<std::string> dateChanges;
        // The list covers the whole form, and the result, the notes and the grid cells may rightly
        // change as well. Only entries for the seven date captions are kept.
        for (const std::string& change : after.differencesFrom(before)) {
            for (const char* name : {"a1", "a2", "a3", "a4", "g1", "g2", "NMese"}) {
                if (change == std::string(name) + ".caption") dateChanges.push_back(change);
            }
        }
        // Exactly one entry is required, so a handler that does nothing fails, and so does one
        // that carries. Command6 on day 19 must change g2 alone and give day 10, not 20.
        EXPECT_THAT(dateChanges, ElementsAre(std::string(c.element) + ".caption"));
        // The check above tells which caption moved, this one tells where to: Command7 on 31 May
        // 2008 must leave "2008/5/01".
        EXPECT_EQ(test::dateCaptions(form),
                  test::dateCaptions(c.expected.year, c.expected.month, c.expected.day));

        // What is refreshed after the step.
        switch (c.refresh) {
            case Refresh::day:
                // Whole elements are compared, so a change of colour or back style would fail here
                // too.
                EXPECT_EQ(after.element("meseparola"), before.element("meseparola"));
                EXPECT_EQ(after.element("Label2_0"), before.element("Label2_0"));
                break;
            case Refresh::month:
                // The word must follow even while it is hidden, or the next toggle would show an
                // old month.
                EXPECT_EQ(form.meseparola.caption, test::monthWord(c.expected.month));
                EXPECT_EQ(form.Label2[0].caption,
                          test::gridTitle(c.expected.month, c.expected.year));
                break;
            case Refresh::year:
                // The month is the same after a year step, so only the title, which holds the
                // year, has to move.
                EXPECT_EQ(after.element("meseparola"), before.element("meseparola"));
                EXPECT_EQ(form.Label2[0].caption,
                          test::gridTitle(c.expected.month, c.expected.year));
                break;
        }
        EXPECT_EQ(form.NMese.visible, monthShownAsNumber);
        EXPECT_EQ(form.meseparola.visible, !monthShownAsNumber);

        test::IcuOracle oracle;
        // Judged from the expected date and not from the captions. Day 0 and day 35 are passed on
        // too, and the result must then show why no such day exists.
        const test::MonthJudgement month = oracle.judgeMonth(c.expected.year, c.expected.month);
        EXPECT_TRUE(test::resultShows(form, test::expectedResult(month.day(c.expected.day))));
        // Year 0 has no calendar to draw: the grid must be hidden, and its cells are not compared.
        EXPECT_EQ(form.Picture5.visible, c.expected.year != 0);
        if (c.expected.year != 0) {
            EXPECT_TRUE(test::gridShows(form, test::expectedGrid(month, c.expected.day)));
        }
    }
};

TEST_P(Spinner, StepsItsCaptionWithTheMonthShownAsAWord) { click(false); }
TEST_P(Spinner, StepsItsCaptionWithTheMonthShownAsANumber) { click(true); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Handlers, Spinner,
    ::testing::Values(
        // Day tens "+" and "-": 0 to 3.
        SpinnerCase{"Command7WrapsFrom3To0", &Form1::Command7_Click, "g1", Refresh::day, {2008, 5, 31}, {2008, 5, 1}},
        SpinnerCase{"Command7Steps1To2", &Form1::Command7_Click, "g1", Refresh::day, {2008, 5, 15}, {2008, 5, 25}},
        SpinnerCase{"Command5WrapsFrom0To3", &Form1::Command5_Click, "g1", Refresh::day, {2008, 5, 5}, {2008, 5, 35}},
        SpinnerCase{"Command5Steps2To1", &Form1::Command5_Click, "g1", Refresh::day, {2008, 5, 25}, {2008, 5, 15}},
        // Day units: 0 to 9, no carry into the tens.
        SpinnerCase{"Command6WrapsFrom9To0", &Form1::Command6_Click, "g2", Refresh::day, {2008, 5, 19}, {2008, 5, 10}},
        SpinnerCase{"Command6Steps0To1", &Form1::Command6_Click, "g2", Refresh::day, {2008, 5, 0}, {2008, 5, 1}},
        SpinnerCase{"Command4WrapsFrom0To9", &Form1::Command4_Click, "g2", Refresh::day, {2008, 5, 10}, {2008, 5, 19}},
        SpinnerCase{"Command4Steps1To0", &Form1::Command4_Click, "g2", Refresh::day, {2008, 5, 1}, {2008, 5, 0}},
        SpinnerCase{"Command4IntoTheReformDays", &Form1::Command4_Click, "g2", Refresh::day, {1582, 10, 15}, {1582, 10, 14}},
        // Month: 1 to 12, no carry into the year.
        SpinnerCase{"Command2WrapsFrom12To1", &Form1::Command2_Click, "NMese", Refresh::month, {2008, 12, 15}, {2008, 1, 15}},
        SpinnerCase{"Command2Steps9To10", &Form1::Command2_Click, "NMese", Refresh::month, {1582, 9, 20}, {1582, 10, 20}},
        SpinnerCase{"Command2KeepsDay31", &Form1::Command2_Click, "NMese", Refresh::month, {2008, 3, 31}, {2008, 4, 31}},
        SpinnerCase{"Command3WrapsFrom1To12", &Form1::Command3_Click, "NMese", Refresh::month, {2008, 1, 15}, {2008, 12, 15}},
        SpinnerCase{"Command3Steps11To10", &Form1::Command3_Click, "NMese", Refresh::month, {1582, 11, 10}, {1582, 10, 10}},
        SpinnerCase{"Command3InYear0", &Form1::Command3_Click, "NMese", Refresh::month, {0, 3, 3}, {0, 2, 3}},
        // Year digits: 0 to 9 each, no carry.
        SpinnerCase{"a1sopraWrapsFrom9To0", &Form1::a1sopra_Click, "a1", Refresh::year, {9008, 5, 15}, {8, 5, 15}},
        SpinnerCase{"a1sopraSteps1To2", &Form1::a1sopra_Click, "a1", Refresh::year, {1582, 10, 15}, {2582, 10, 15}},
        SpinnerCase{"a1sottoWrapsFrom0To9", &Form1::a1sotto_Click, "a1", Refresh::year, {999, 5, 15}, {9999, 5, 15}},
        SpinnerCase{"a1sottoSteps2To1", &Form1::a1sotto_Click, "a1", Refresh::year, {2008, 5, 15}, {1008, 5, 15}},
        SpinnerCase{"a2sopraWrapsFrom9To0", &Form1::a2sopra_Click, "a2", Refresh::year, {2908, 5, 15}, {2008, 5, 15}},
        SpinnerCase{"a2sopraSteps4To5", &Form1::a2sopra_Click, "a2", Refresh::year, {1482, 10, 4}, {1582, 10, 4}},
        SpinnerCase{"a2sottoWrapsFrom0To9", &Form1::a2sotto_Click, "a2", Refresh::year, {2008, 5, 15}, {2908, 5, 15}},
        SpinnerCase{"a2sottoSteps6To5", &Form1::a2sotto_Click, "a2", Refresh::year, {1682, 10, 10}, {1582, 10, 10}},
        SpinnerCase{"a3sopraWrapsFrom9To0", &Form1::a3sopra_Click, "a3", Refresh::year, {2098, 5, 15}, {2008, 5, 15}},
        SpinnerCase{"a3sopraSteps0To1", &Form1::a3sopra_Click, "a3", Refresh::year, {1, 1, 1}, {11, 1, 1}},
        SpinnerCase{"a3sottoWrapsFrom0To9", &Form1::a3sotto_Click, "a3", Refresh::year, {2008, 5, 15}, {2098, 5, 15}},
        SpinnerCase{"a3sottoStepsToYear0", &Form1::a3sotto_Click, "a3", Refresh::year, {10, 1, 1}, {0, 1, 1}},
        SpinnerCase{"a4sopraWrapsFrom9To0", &Form1::a4sopra_Click, "a4", Refresh::year, {2009, 7, 15}, {2000, 7, 15}},
        SpinnerCase{"a4sopraLeavesYear0", &Form1::a4sopra_Click, "a4", Refresh::year, {0, 6, 6}, {1, 6, 6}},
        SpinnerCase{"a4sottoWrapsFrom0To9", &Form1::a4sotto_Click, "a4", Refresh::year, {2000, 2, 29}, {2009, 2, 29}},
        SpinnerCase{"a4sottoStepsToYear0", &Form1::a4sotto_Click, "a4", Refresh::year, {1, 1, 1}, {0, 1, 1}}),
    test::ByCaseName{});
// clang-format on

// ---------------------------------------------------------------------------------------

class MonthDisplay : public test::FormTest {};

// A click on the visible one of the two month displays swaps them and changes nothing else.
TEST_F(MonthDisplay, TogglesChangeTheVisibleFlagsOnly) {
    // Real dates are mixed with some that only the spinners can reach, such as 31 April and 39
    // December, so the toggles are tried on valid and invalid dates alike.
    const Date dates[] = {{2008, 3, 5},  {2008, 4, 31}, {1582, 10, 10},
                          {1582, 10, 4}, {0, 7, 0},     {9999, 12, 39}};
    for (const Date& date : dates) {
        SCOPED_TRACE(std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
                     std::to_string(date.year));
        test::showDate(form, date.year, date.month, date.day);
        // Both clicks below depend on this start. The second click of each round brings the word
        // back for the next date.
        ASSERT_TRUE(form.meseparola.visible);
        ASSERT_FALSE(form.NMese.visible);

        FormSnapshot before(form);
        form.meseparola_Click();
        EXPECT_TRUE(form.NMese.visible);
        EXPECT_FALSE(form.meseparola.visible);
        // The matcher also rejects a third entry, so a caption, colour or number that changed
        // would fail the test.
        EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                    UnorderedElementsAre("NMese.visible", "meseparola.visible"));

        // The way back is compared with the state after the first click. Against the first
        // snapshot the two flags would show no difference at all.
        before = FormSnapshot(form);
        form.NMese_Click();
        EXPECT_FALSE(form.NMese.visible);
        EXPECT_TRUE(form.meseparola.visible);
        EXPECT_THAT(FormSnapshot(form).differencesFrom(before),
                    UnorderedElementsAre("NMese.visible", "meseparola.visible"));
    }
}

// The month spinners step the number shown while the number is visible, and the hidden word
// follows.
TEST_F(MonthDisplay, HiddenWordFollowsTheMonthSpinners) {
    test::showDate(form, 2008, 12, 15);
    form.meseparola_Click();
    // December wraps to 1 and the year stays, so the title must read 2008 and not 2009.
    form.Command2_Click();
    EXPECT_EQ(form.NMese.caption, "1");
    EXPECT_EQ(form.meseparola.caption, monthWord(1));
    EXPECT_EQ(form.Label2[0].caption, " GENNAIO 2008");
    // Two steps down from 1: first the wrap to 12, then 11.
    form.Command3_Click();
    form.Command3_Click();
    EXPECT_EQ(form.NMese.caption, "11");
    EXPECT_EQ(form.meseparola.caption, monthWord(11));
    EXPECT_EQ(form.Label2[0].caption, " NOVEMBRE 2008");
    EXPECT_TRUE(form.NMese.visible);
    EXPECT_FALSE(form.meseparola.visible);
}

// 05 becomes 35 and 31 becomes 01 with the tens spinner, and both days are judged again.
TEST_F(MonthDisplay, DayTensSpinnerRejudgesTheDay) {
    test::showDate(form, 2008, 3, 5);
    // The tens go from 0 to 3 while the units keep their 5, which makes day 35.
    form.Command5_Click();
    EXPECT_EQ(form.risultato.caption, kNoDayHeadline);
    EXPECT_EQ(test::colourName(form.risultato.foreColour), "red");
    // The first two notes concern the year 2008 and stay; the last gives the 31 days of March as
    // the reason.
    EXPECT_EQ(form.Label1.caption, joined({kGregorianNote, kLeapYearNote, monthLengthReason(31)}));
    // The tens wrap from 3 to 0, which brings back 5 March. The red colour must go together with
    // the headline.
    form.Command7_Click();
    EXPECT_EQ(form.risultato.caption, kMercoledi);
    EXPECT_EQ(test::colourName(form.risultato.foreColour), "blue");
}

// Lowering the units of day 01 gives 00: the tens are already 0 and nothing skips to a real day.
// Day 0 has its own reason text, apart from the one about the length of the month, and no cell of
// the grid may be marked.
TEST_F(MonthDisplay, BothDayDigitsAtZeroGiveDayZero) {
    test::showDate(form, 2008, 3, 1);
    form.Command4_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/3/00");
    EXPECT_EQ(form.risultato.caption, kNoDayHeadline);
    EXPECT_EQ(form.Label1.caption, joined({kGregorianNote, kLeapYearNote, kDayZeroReason}));
    EXPECT_EQ(test::opaqueDayCells(form), 0);
}

TEST_F(MonthDisplay, YearZeroFromTheSpinnersHidesTheGridAndNamesTheYear) {
    test::showDate(form, 1, 4, 10);
    // The last digit goes from 1 to 0, and the year captions then read 0000.
    form.a4sotto_Click();
    EXPECT_EQ(test::dateCaptions(form), "0000/4/10");
    EXPECT_FALSE(form.Picture5.visible);
    EXPECT_EQ(form.risultato.caption, kNoYearHeadline);
    // The title writes the year without padding, unlike the four digit captions.
    EXPECT_EQ(form.Label2[0].caption, " APRILE 0");
    // One step of the first digit turns 0000 into 1000, and the hidden grid must come back with
    // the new month.
    form.a1sopra_Click();
    EXPECT_TRUE(form.Picture5.visible);
    EXPECT_EQ(form.Label2[0].caption, " APRILE 1000");
    EXPECT_EQ(form.risultato.caption, kMercoledi);
}

}  // namespace
}  // namespace ra3
