// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// "<" and ">": a month back or forward, carrying into the year and wrapping between 9999 and 1.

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
using namespace test::texts;

// One click on a stepping button and the state it must leave. The captions pad the year to four
// digits and the day to two but leave the month bare, while the title starts with a blank and
// drops the year's leading zeros: from January 1000 back, "0999/12/15" goes with " DICEMBRE 999".
struct StepCase {
    const char* name;
    Form1::Handler handler;
    Date start;
    const char* captions;  // a1a2a3a4/NMese/g1g2 after the click
    const char* title;
    // True for a wrap as well as for a plain carry, since both rewrite the digits: December 9999
    // forward gives "0001".
    bool carry;  // the year digits change
};

// Runs each case twice, once for each way of displaying the month, because stepping must neither
// depend on the visible display nor switch it.
class MonthStep : public test::FormTest, public ::testing::WithParamInterface<StepCase> {
  protected:
    // Shows the start date, clicks once, then checks the form in two rounds: first against the
    // literals of the case, then against ICU for the month that the form says it has reached.
    void click(bool monthShownAsNumber) {
        const StepCase& c = GetParam();
        test::showDate(form, c.start.year, c.start.month, c.start.day);
        // A start in year 0 would stop here, before the handler runs, since the grid is hidden for
        // it.
        ASSERT_TRUE(form.Picture5.visible)
            << "the buttons can be clicked only while the grid shows";
        // Set after the date is shown, so that the chosen display holds at the moment of the click
        // whatever showing the date left visible.
        form.NMese.visible = monthShownAsNumber;
        form.meseparola.visible = !monthShownAsNumber;
        const FormSnapshot before(form);
        const std::string yearBefore = form.joinedYearDigits();

        (form.*c.handler)();

        EXPECT_EQ(test::dateCaptions(form), c.captions);
        EXPECT_EQ(form.Label2[0].caption, c.title);
        const FormSnapshot after(form);
        // The day is kept even when the new month is too short for it: 31 January leads to 31
        // February, not to the 29th.
        EXPECT_EQ(after.element("g1"), before.element("g1"));
        EXPECT_EQ(after.element("g2"), before.element("g2"));
        const bool yearChanged = form.joinedYearDigits() != yearBefore;
        EXPECT_EQ(yearChanged, c.carry);
        EXPECT_EQ(form.NMese.visible, monthShownAsNumber);
        EXPECT_EQ(form.meseparola.visible, !monthShownAsNumber);

        // The fields come from the form, so they are first tied to the expected captions; after
        // that they can serve to ask ICU about the right month.
        const int year = form.anno;
        const int month = form.numeroMese;
        EXPECT_EQ(test::dateCaptions(year, month, c.start.day), c.captions);
        EXPECT_EQ(form.meseparola.caption, test::monthWord(month));
        EXPECT_TRUE(form.Picture5.visible);
        test::IcuOracle oracle;
        // The day may lie outside the month, as in the step from 39 March to 39 February; the
        // judgement covers days 0 to 39, so the lookup still holds.
        const test::MonthJudgement judged = oracle.judgeMonth(year, month);
        EXPECT_TRUE(test::resultShows(form, test::expectedResult(judged.day(c.start.day))));
        EXPECT_TRUE(test::gridShows(form, test::expectedGrid(judged, c.start.day)));
    }
};

TEST_P(MonthStep, WithTheMonthShownAsAWord) { click(false); }
TEST_P(MonthStep, WithTheMonthShownAsANumber) { click(true); }

// The two buttons of the grid: Command8 is ">" and Command9 is "<".
constexpr Form1::Handler kNext = &Form1::Command8_Click;
constexpr Form1::Handler kPrevious = &Form1::Command9_Click;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, MonthStep,
    ::testing::Values(
        StepCase{"May2008Next", kNext, {2008, 5, 15}, "2008/6/15", " GIUGNO 2008", false},
        StepCase{"May2008Previous", kPrevious, {2008, 5, 15}, "2008/4/15", " APRILE 2008", false},
        StepCase{"December2008Next", kNext, {2008, 12, 10}, "2009/1/10", " GENNAIO 2009", true},
        StepCase{"January2009Previous", kPrevious, {2009, 1, 10}, "2008/12/10", " DICEMBRE 2008", true},
        StepCase{"December9999NextWrapsToYear1", kNext, {9999, 12, 15}, "0001/1/15", " GENNAIO 1", true},
        StepCase{"January1PreviousWrapsToYear9999", kPrevious, {1, 1, 15}, "9999/12/15", " DICEMBRE 9999", true},
        StepCase{"January1000Previous", kPrevious, {1000, 1, 15}, "0999/12/15", " DICEMBRE 999", true},
        StepCase{"December999Next", kNext, {999, 12, 1}, "1000/1/01", " GENNAIO 1000", true},
        StepCase{"January100Previous", kPrevious, {100, 1, 1}, "0099/12/01", " DICEMBRE 99", true},
        StepCase{"December99Next", kNext, {99, 12, 1}, "0100/1/01", " GENNAIO 100", true},
        StepCase{"January10Previous", kPrevious, {10, 1, 1}, "0009/12/01", " DICEMBRE 9", true},
        StepCase{"December9Next", kNext, {9, 12, 31}, "0010/1/31", " GENNAIO 10", true},
        StepCase{"January2Previous", kPrevious, {2, 1, 1}, "0001/12/01", " DICEMBRE 1", true},
        StepCase{"September1582NextIntoTheReformMonth", kNext, {1582, 9, 10}, "1582/10/10", " OTTOBRE 1582", false},
        StepCase{"October1582NextKeepsTheDay", kNext, {1582, 10, 10}, "1582/11/10", " NOVEMBRE 1582", false},
        StepCase{"November1582PreviousKeepsDay0", kPrevious, {1582, 11, 0}, "1582/10/00", " OTTOBRE 1582", false},
        StepCase{"January2008Day31Next", kNext, {2008, 1, 31}, "2008/2/31", " FEBBRAIO 2008", false},
        StepCase{"March2008Day39Previous", kPrevious, {2008, 3, 39}, "2008/2/39", " FEBBRAIO 2008", false}),
    test::ByCaseName{});
// clang-format on

class MonthSteps : public test::FormTest {};

// 31 January 2008, ">": 31 February, which does not exist; ">" again: 31 March, which does.
TEST_F(MonthSteps, Day31ThroughFebruary) {
    // The second click starts from a date that does not exist, which shows that a refused day does
    // not block further stepping.
    test::showDate(form, 2008, 1, 31);
    form.Command8_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/2/31");
    EXPECT_EQ(form.risultato.caption, kNoDayHeadline);
    EXPECT_EQ(test::colourName(form.risultato.foreColour), "red");
    // The notes on the calendar and the leap year stay for a refused day; the reason, here
    // February's 29 days, follows them.
    EXPECT_EQ(form.Label1.caption, joined({kGregorianNote, kLeapYearNote, monthLengthReason(29)}));
    test::ExpectedGrid february;  // Friday 1 to Friday 29
    // Cells 1, 8, 15 and so on are Mondays. 1 February 2008 is a Friday, so day 1 goes to cell 5
    // and day 29 to cell 33. No cell is marked here, as the chosen 31st is not in the month.
    for (int day = 1; day <= 29; ++day)
        february.captions.at(static_cast<std::size_t>(4 + day)) = std::to_string(day);
    EXPECT_TRUE(test::gridShows(form, february));

    form.Command8_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/3/31");
    EXPECT_EQ(form.risultato.caption, kLunedi);
    EXPECT_EQ(test::colourName(form.risultato.foreColour), "blue");
    // The month length reason must be gone again, since March has a 31st.
    EXPECT_EQ(form.Label1.caption, joined({kGregorianNote, kLeapYearNote}));
    test::ExpectedGrid march;  // Saturday 1 to Monday 31
    for (int day = 1; day <= 31; ++day)
        march.captions.at(static_cast<std::size_t>(5 + day)) = std::to_string(day);
    // Day 31 lies in cell 5 + 31 = 36, a Monday, in agreement with the headline.
    march.markedCell = 36;
    EXPECT_TRUE(test::gridShows(form, march));
}

// There and back across a year boundary, and round the whole range.
TEST_F(MonthSteps, ForwardAndBackAgainReturnsToTheStart) {
    // 9999 wraps on the way forward and year 1 on the way back; October 1582 steps out of the
    // reform month on both sides.
    const Date starts[] = {{2008, 12, 10}, {9999, 12, 31}, {1, 1, 1}, {1582, 10, 4}, {999, 12, 15}};
    for (const Date& start : starts) {
        SCOPED_TRACE(test::dateCaptions(start.year, start.month, start.day));
        test::showDate(form, start.year, start.month, start.day);
        // Taken once for both trips: the second starts where the first ended, so a trip that fails
        // to return also upsets the next comparison.
        const FormSnapshot shown(form);
        form.Command8_Click();
        form.Command9_Click();
        EXPECT_EQ(FormSnapshot(form).differencesFrom(shown), std::vector<std::string>{});
        form.Command9_Click();
        form.Command8_Click();
        EXPECT_EQ(FormSnapshot(form).differencesFrom(shown), std::vector<std::string>{});
    }
}

// Twelve steps forward give the same month of the next year, the day kept.
TEST_F(MonthSteps, TwelveStepsMakeAYear) {
    // From May the eighth click carries into 2009; the 24 clicks back then cross January twice and
    // end in 2007.
    test::showDate(form, 2008, 5, 15);
    for (int i = 0; i < 12; ++i) form.Command8_Click();
    EXPECT_EQ(test::dateCaptions(form), "2009/5/15");
    for (int i = 0; i < 24; ++i) form.Command9_Click();
    EXPECT_EQ(test::dateCaptions(form), "2007/5/15");
}

}  // namespace
}  // namespace ra3
