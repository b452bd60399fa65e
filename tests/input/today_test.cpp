// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The start on today's date and the return to it.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/IcuOracle.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::FormSnapshot;
using test::joined;
using test::monthLengthReason;
using test::monthWord;
using namespace test::texts;

// Sets the test clock and checks that loading the form, or clicking Command1, shows the clock's
// day in the captions, the result and the grid. Today runs real days through both ways,
// ReturnToToday starts the click from other states of the form, and ClockOutOfRange expects the
// nearest day and one more box for each load or click. Unless a test sets it first, the clock
// gives 5 March 2008 at load.
struct TodayCase {
    const char* name;
    CalendarDate today;
    // The year has one caption per digit, padded with zeros: 969 is "0", "9", "6", "9".
    const char* a1;
    const char* a2;
    const char* a3;
    const char* a4;
    // The month is a single caption without padding, "3" or "12", while the day is split into tens
    // and units.
    const char* NMese;
    const char* g1;
    const char* g2;
    // Written out by hand, so that the weekday is not checked against the oracle alone.
    std::string_view weekday;
};

// Both tests share expectToday, so the load and the return must end in the same state.
class Today : public test::FormTest, public ::testing::WithParamInterface<TodayCase> {
  protected:
    // Compares with the day of the case and never reads the clock, so the caller must have set the
    // clock to that day before the load or the click.
    void expectToday() {
        const TodayCase& c = GetParam();
        EXPECT_EQ(form.a1.caption, c.a1);
        EXPECT_EQ(form.a2.caption, c.a2);
        EXPECT_EQ(form.a3.caption, c.a3);
        EXPECT_EQ(form.a4.caption, c.a4);
        EXPECT_EQ(form.NMese.caption, c.NMese);
        EXPECT_EQ(form.g1.caption, c.g1);
        EXPECT_EQ(form.g2.caption, c.g2);
        EXPECT_EQ(form.meseparola.caption, monthWord(c.today.month));
        EXPECT_EQ(form.risultato.caption, c.weekday);
        EXPECT_EQ(test::colourName(form.risultato.foreColour), "blue");
        EXPECT_TRUE(form.Picture5.visible);

        test::IcuOracle oracle;
        // The oracle adds what the literals leave out: the notes under the result and the caption
        // and marking of each day cell.
        const test::MonthJudgement month = oracle.judgeMonth(c.today.year, c.today.month);
        EXPECT_TRUE(test::resultShows(form, test::expectedResult(month.day(c.today.day))));
        EXPECT_TRUE(test::gridShows(form, test::expectedGrid(month, c.today.day)));
        EXPECT_EQ(form.Label2[0].caption, test::gridTitle(c.today.month, c.today.year));
        // Boxes add up over the whole test, so this also covers the first load in the test of the
        // return.
        EXPECT_TRUE(desktop.boxes.empty()) << "a day of the calendar opens no box";
    }
};

TEST_P(Today, LoadShowsToday) {
    // The clock must be set before Form_Load, which takes the day from it.
    clock.set(GetParam().today);
    form.Form_Load();
    expectToday();
    // As the window is designed: the month shown as a word.
    EXPECT_TRUE(form.meseparola.visible);
    EXPECT_FALSE(form.NMese.visible);
}

TEST_P(Today, ReturnToTodayAfterBrowsing) {
    // Loaded before the clock is set, so that the day of the case can reach the form only through
    // the click.
    form.Form_Load();  // 5 March 2008
    clock.set(GetParam().today);
    // 10 October 1582 was skipped by the reform, so the click also has to clear the result of a
    // day that does not exist.
    test::showDate(form, 1582, 10, 10);
    form.Command1_Click();
    expectToday();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Days, Today,
    ::testing::Values(
        TodayCase{"March5Of2008", {2008, 3, 5}, "2", "0", "0", "8", "3", "0", "5", kMercoledi},
        TodayCase{"January9Of2008", {2008, 1, 9}, "2", "0", "0", "8", "1", "0", "9", kMercoledi},
        TodayCase{"December31Of2008", {2008, 12, 31}, "2", "0", "0", "8", "12", "3", "1", kMercoledi},
        TodayCase{"October10Of2008", {2008, 10, 10}, "2", "0", "0", "8", "10", "1", "0", kVenerdi},
        TodayCase{"February29Of2000", {2000, 2, 29}, "2", "0", "0", "0", "2", "2", "9", kMartedi},
        TodayCase{"October4Of1582", {1582, 10, 4}, "1", "5", "8", "2", "10", "0", "4", kGiovedi},
        TodayCase{"October15Of1582", {1582, 10, 15}, "1", "5", "8", "2", "10", "1", "5", kVenerdi},
        TodayCase{"January1Of1", {1, 1, 1}, "0", "0", "0", "1", "1", "0", "1", kSabato},
        TodayCase{"July20Of969", {969, 7, 20}, "0", "9", "6", "9", "7", "2", "0", kMartedi},
        TodayCase{"December31Of9999", {9999, 12, 31}, "9", "9", "9", "9", "12", "3", "1", kVenerdi}),
    test::ByCaseName{});
// clang-format on

class ReturnToToday : public test::FormTest {};

// The month stays shown as a number, and the hidden word is brought up to date.
TEST_F(ReturnToToday, KeepsTheMonthShownAsANumber) {
    form.Form_Load();
    form.meseparola_Click();
    // Two clicks take the month from 3 to 5, and a2sotto wraps the hundreds from 0 to 9. Month and
    // year then both differ from the clock's day, and the return has to restore both.
    form.Command8_Click();
    form.Command8_Click();
    form.a2sotto_Click();
    ASSERT_EQ(test::dateCaptions(form), "2908/5/05");
    ASSERT_EQ(form.meseparola.caption, monthWord(5));

    form.Command1_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/3/05");
    EXPECT_TRUE(form.NMese.visible);
    EXPECT_FALSE(form.meseparola.visible);
    // The word is hidden here, but it must change from May to March with the number.
    EXPECT_EQ(form.meseparola.caption, monthWord(3));
    EXPECT_EQ(form.Label2[0].caption, " MARZO 2008");
    EXPECT_EQ(form.risultato.caption, kMercoledi);
}

TEST_F(ReturnToToday, FromYearZeroGivesABlueWeekday) {
    form.Form_Load();
    // Two steps take the first digit from 2 to 0, and the eight steps below take the last digit
    // from 8 to 0.
    form.a1sotto_Click();
    form.a1sotto_Click();
    ASSERT_EQ(test::dateCaptions(form), "0008/3/05");
    for (int i = 0; i < 8; ++i) form.a4sotto_Click();
    ASSERT_EQ(test::dateCaptions(form), "0000/3/05");
    // The red headline and the hidden grid are asserted first, since the checks after the click
    // would prove nothing without them.
    ASSERT_EQ(form.risultato.caption, kNoYearHeadline);
    ASSERT_EQ(test::colourName(form.risultato.foreColour), "red");
    ASSERT_FALSE(form.Picture5.visible);

    form.Command1_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/3/05");
    EXPECT_EQ(form.risultato.caption, kMercoledi);
    EXPECT_EQ(test::colourName(form.risultato.foreColour), "blue");
    // The exact text is compared, so no note left over from year 0 may remain.
    EXPECT_EQ(form.Label1.caption, joined({kGregorianNote, kLeapYearNote}));
    EXPECT_TRUE(form.Picture5.visible);
}

TEST_F(ReturnToToday, FromADateThatDoesNotExist) {
    form.Form_Load();
    // Moved away from the loaded day, so that the return cannot pass by bringing back what
    // Form_Load showed.
    clock.set({2008, 10, 10});
    test::showDate(form, 1582, 10, 39);
    form.Command1_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/10/10");
    EXPECT_EQ(form.risultato.caption, kVenerdi);
    // Exactly one cell may be marked; a mark left from an earlier date would make it two.
    EXPECT_EQ(test::opaqueDayCells(form), 1);
}

// The return may redo its work but must end in the same state. The empty list covers the captions,
// flags, colours, numbers and notes held by a snapshot.
TEST_F(ReturnToToday, WhileTodayIsShownChangesNothing) {
    form.Form_Load();
    const FormSnapshot loaded(form);
    form.Command1_Click();
    EXPECT_EQ(FormSnapshot(form).differencesFrom(loaded), std::vector<std::string>{});
}

// The clock is read once per click: a later change of the day is seen by the next click only.
TEST_F(ReturnToToday, ReadsTheClockOnEachClick) {
    form.Form_Load();
    clock.set({2009, 11, 30});
    // Setting the clock alone must not touch the form; the new day appears with the click below.
    EXPECT_EQ(test::dateCaptions(form), "2008/3/05");
    form.Command1_Click();
    EXPECT_EQ(test::dateCaptions(form), "2009/11/30");
    EXPECT_EQ(form.meseparola.caption, monthWord(11));
    EXPECT_EQ(form.risultato.caption, kLunedi);
}

// ---------------------------------------------------------------------------------------
// A clock outside the years 1 to 9999: the calendar opens on the nearest day of its range
// and says so in one box.

struct OutOfRangeCase {
    const char* name;
    // Reaches both ends of int, so the form has to find the nearest day without a calculation that
    // overflows on such years.
    CalendarDate today;
    // Chooses both the day shown and the text of the box: true means 1 January of year 1, false
    // means 31 December 9999.
    bool beforeTheRange;
};

class ClockOutOfRange : public test::FormTest,
                        public ::testing::WithParamInterface<OutOfRangeCase> {
  protected:
    // Year 10000 and the largest int must both end on 31 December 9999. The form is then held to
    // the same result and grid as for any real day.
    void expectNearestDay() {
        const bool before = GetParam().beforeTheRange;
        const CalendarDate shown = before ? CalendarDate{1, 1, 1} : CalendarDate{9999, 12, 31};
        EXPECT_EQ(test::dateCaptions(form), test::dateCaptions(shown.year, shown.month, shown.day));
        EXPECT_EQ(form.meseparola.caption, test::monthWord(shown.month));
        EXPECT_EQ(form.Label2[0].caption, test::gridTitle(shown.month, shown.year));
        EXPECT_TRUE(form.Picture5.visible);
        test::IcuOracle oracle;
        const test::MonthJudgement month = oracle.judgeMonth(shown.year, shown.month);
        EXPECT_TRUE(test::resultShows(form, test::expectedResult(month.day(shown.day))));
        EXPECT_TRUE(test::gridShows(form, test::expectedGrid(month, shown.day)));
    }

    // The count is the total since the start of the test, not since the last click, and each box
    // must carry the same title and text. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    void expectBoxes(std::size_t count) {
        ASSERT_EQ(desktop.boxes.size(), count);
        for (const test::RecordingDesktop::InfoBox& box : desktop.boxes) {
            EXPECT_EQ(box.title, test::kSystemDateTitle);
            EXPECT_EQ(box.text, GetParam().beforeTheRange ? test::kBeforeFirstDayText
                                                          : test::kAfterLastDayText);
        }
    }
};

TEST_P(ClockOutOfRange, LoadOpensOnTheNearestDayAndSaysSoOnce) {
    clock.set(GetParam().today);
    form.Form_Load();
    expectNearestDay();
    expectBoxes(1);
    EXPECT_TRUE(form.meseparola.visible);
    EXPECT_FALSE(form.NMese.visible);
}

TEST_P(ClockOutOfRange, ReturnToTodayGoesToTheNearestDayAndSaysSoOnEachClick) {
    form.Form_Load();  // 5 March 2008
    ASSERT_TRUE(desktop.boxes.empty());
    // Switches to the number before the clicks, to show that the correction of the day leaves the
    // chosen display alone.
    form.meseparola_Click();
    test::showDate(form, 1582, 10, 10);
    clock.set(GetParam().today);

    form.Command1_Click();
    expectNearestDay();
    expectBoxes(1);
    EXPECT_TRUE(form.NMese.visible) << "the month stays shown as a number";

    // The nearest day is already on display, but the click must report it again, so the total
    // rises to 2.
    form.Command1_Click();
    expectNearestDay();
    expectBoxes(2);

    // With the clock back in range the click shows the real day, and the total stays at 2.
    clock.set({2008, 3, 5});
    form.Command1_Click();
    EXPECT_EQ(test::dateCaptions(form), "2008/3/05");
    expectBoxes(2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockOutOfRange,
    ::testing::Values(
        OutOfRangeCase{"Year10000", {10000, 1, 1}, false},
        OutOfRangeCase{"Year12000", {12000, 6, 15}, false},
        OutOfRangeCase{"LargestYear", {std::numeric_limits<int>::max(), 12, 31}, false},
        OutOfRangeCase{"LastDayOfYear0", {0, 12, 31}, true},
        OutOfRangeCase{"FirstDayOfYear0", {0, 1, 1}, true},
        OutOfRangeCase{"YearMinus1", {-1, 6, 15}, true},
        OutOfRangeCase{"SmallestYear", {std::numeric_limits<int>::min(), 1, 1}, true}),
    test::ByCaseName{});
// clang-format on

}  // namespace
}  // namespace ra3
