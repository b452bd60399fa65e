// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The grid of day cells: where each month starts, how long it is, the October of 1582, the
// marked day, and the grid hidden in year 0.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"
#include "tests/view/MonthGridTest.h"

namespace ra3 {
namespace {

using test::ExpectedGrid;
using test::FormSnapshot;
using test::gridShows;

using test::MonthGrid;

// Days 1 to length from firstCell on, every other cell empty.
ExpectedGrid regularGrid(int firstCell, int length, int markedCell) {
    // Cells run Monday to Sunday in rows of seven, counted from 1, so firstCell is also the
    // weekday of the 1st: January 2008 began on a Tuesday and starts in cell 2.
    ExpectedGrid grid;
    // With firstCell 7 and length 31, as in March 1992, the last day lands in cell 7 + 31 - 1 =
    // 37, the highest a month can reach.
    for (int day = 1; day <= length; ++day)
        grid.captions.at(static_cast<std::size_t>(firstCell + day - 1)) = std::to_string(day);
    // This is the number of a cell, not of a day; 0 stands for no mark, as for 29 February 2003.
    grid.markedCell = markedCell;
    return grid;
}

// October 1582: Monday 1 to Thursday 4, then Friday 15 to Sunday 31 in cells 5 to 21.
ExpectedGrid reformGrid(int markedCell) {
    ExpectedGrid grid;
    const char* captions[] = {"1",  "2",  "3",  "4",  "15", "16", "17", "18", "19", "20", "21",
                              "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
    // The array counts from 0 and the cells from 1. The bound 21 is the 4 days before the gap plus
    // the 17 from 15 to 31, and must match the length of the list.
    for (std::size_t cell = 1; cell <= 21; ++cell) grid.captions.at(cell) = captions[cell - 1];
    grid.markedCell = markedCell;
    return grid;
}

// One date to show and the grid expected for it. The date may be one that does not exist, in which
// case the month is still laid out but no cell is marked.
struct GridCase {
    std::string name;
    int year, month, day;
    ExpectedGrid grid;
};

std::vector<GridCase> gridCases() {
    // In a regular month the marked cell is firstCell + day - 1: 29 February 2008 gives 5 + 29 - 1
    // = 33. In October 1582 a day from 15 on sits ten cells earlier than its number, so the 20th
    // is in cell 10. February 1500 has 29 days as a Julian leap year, while February 1900 has 28.
    std::vector<GridCase> cases{
        {"January2008Day1", 2008, 1, 1, regularGrid(2, 31, 2)},
        {"January2008Day31", 2008, 1, 31, regularGrid(2, 31, 32)},
        {"March1992UsesTheLastCell", 1992, 3, 31, regularGrid(7, 31, 37)},
        {"March1992Day1", 1992, 3, 1, regularGrid(7, 31, 7)},
        {"February2003Day28", 2003, 2, 28, regularGrid(6, 28, 33)},
        {"February2003Day29MarksNone", 2003, 2, 29, regularGrid(6, 28, 0)},
        {"February2008Day29", 2008, 2, 29, regularGrid(5, 29, 33)},
        {"February2008Day30MarksNone", 2008, 2, 30, regularGrid(5, 29, 0)},
        {"February1500Day29", 1500, 2, 29, regularGrid(6, 29, 34)},
        {"February1900Day29MarksNone", 1900, 2, 29, regularGrid(4, 28, 0)},
        {"February2000Day29", 2000, 2, 29, regularGrid(2, 29, 30)},
        {"April2008Day30", 2008, 4, 30, regularGrid(2, 30, 31)},
        {"April2008Day31MarksNone", 2008, 4, 31, regularGrid(2, 30, 0)},
        {"May2008Day0MarksNone", 2008, 5, 0, regularGrid(4, 31, 0)},
        {"January1Day1", 1, 1, 1, regularGrid(6, 31, 6)},
        {"September1582", 1582, 9, 30, regularGrid(6, 30, 35)},
        {"November1582", 1582, 11, 1, regularGrid(1, 30, 1)},
        {"December9999Day31", 9999, 12, 31, regularGrid(3, 31, 33)},
        {"October1582Day1", 1582, 10, 1, reformGrid(1)},
        {"October1582Day4", 1582, 10, 4, reformGrid(4)},
        {"October1582Day15", 1582, 10, 15, reformGrid(5)},
        {"October1582Day20", 1582, 10, 20, reformGrid(10)},
        {"October1582Day31", 1582, 10, 31, reformGrid(21)},
        {"October1582Day0MarksNone", 1582, 10, 0, reformGrid(0)},
        {"October1583IsARegularMonth", 1583, 10, 10, regularGrid(6, 31, 15)},
        {"October1581IsARegularMonth", 1581, 10, 10, regularGrid(7, 31, 16)},
    };
    // The ten days dropped by the reform can be entered but have no cell, so the month appears
    // with no mark.
    for (int day = 5; day <= 14; ++day) {
        cases.push_back(
            {"October1582Day" + std::to_string(day) + "MarksNone", 1582, 10, day, reformGrid(0)});
    }
    // The two day digits can be set as high as 39. Such days are tried on a regular month, on the
    // reform month and on the last month of the range.
    for (int day = 32; day <= 39; ++day) {
        const std::string suffix = "Day" + std::to_string(day) + "MarksNone";
        cases.push_back({"January2008" + suffix, 2008, 1, day, regularGrid(2, 31, 0)});
        cases.push_back({"October1582" + suffix, 1582, 10, day, reformGrid(0)});
        cases.push_back({"December9999" + suffix, 9999, 12, day, regularGrid(3, 31, 0)});
    }
    return cases;
}

// Runs each case of gridCases() through the refresh alone, from two starting states: an untouched
// form and one that has already shown other months. Both tests take a snapshot just before the
// refresh and hand it to the shared check.
class Grid : public MonthGrid, public ::testing::WithParamInterface<GridCase> {
  protected:
    void expectGridAndNothingElseOfTheContainer(const FormSnapshot& before) {
        const GridCase& c = GetParam();
        EXPECT_TRUE(gridShows(form, c.grid));
        EXPECT_TRUE(form.Picture5.visible);
        // The title and the weekday headers are not the refresh's to write.
        const FormSnapshot after(form);
        // Cells 1 to 37 hold days and are left to gridShows; these are the remaining labels of the
        // grid.
        for (int i : {0, 38, 39, 40, 41, 42, 43, 44}) {
            const std::string name = test::label2Name(i);
            EXPECT_EQ(after.element(name), before.element(name)) << name;
        }
        // The numbers keep what was entered, even when the day does not exist: a case for day 39
        // expects giorno to be 39 with no cell marked.
        EXPECT_EQ(form.anno, c.year);
        EXPECT_EQ(form.numeroMese, c.month);
        EXPECT_EQ(form.giorno, c.day);
    }
};

TEST_P(Grid, OnAFreshForm) {
    const FormSnapshot before(form);
    refresh(GetParam().year, GetParam().month, GetParam().day);
    expectGridAndNothingElseOfTheContainer(before);
}

// Every cell is rewritten: nothing of a month shown before stays, its mark included.
TEST_P(Grid, AfterOtherMonths) {
    test::showDate(form, 1992, 3, 31);   // fills the last cell, marks it
    test::showDate(form, 1582, 10, 15);  // the reform layout, cell 5 marked
    test::showDate(form, 0, 2, 1);       // hidden
    test::showDate(form, 2008, 6, 30);
    // Taken after the four dates, so the title must still be June's once the refresh has laid out
    // the case's month. June 2008 leaves cells 7 to 36 filled and 36 marked.
    const FormSnapshot before(form);
    refresh(GetParam().year, GetParam().month, GetParam().day);
    expectGridAndNothingElseOfTheContainer(before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Months, Grid, ::testing::ValuesIn(gridCases()), test::ByCaseName{});
// clang-format on

TEST_F(MonthGrid, JoinsTheDigitsIntoYearAndDay) {
    form.writeYear(5);  // 0, 0, 0, 5
    form.NMese.caption = "7";
    form.g1.caption = "3";
    form.g2.caption = "9";
    form.CalendarioMese_();
    EXPECT_EQ(form.anno, 5);
    EXPECT_EQ(form.numeroMese, 7);
    EXPECT_EQ(form.giorno, 39);
    EXPECT_TRUE(form.Picture5.visible);
}

// Each month is first shown in 2008, so the container is known to be visible and its hiding can
// only come from the step to year 0.
TEST_F(MonthGrid, YearZeroHidesTheGridContainer) {
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        test::showDate(form, 2008, month, 5);
        ASSERT_TRUE(form.Picture5.visible);
        test::showDate(form, 0, month, 5);
        EXPECT_FALSE(form.Picture5.visible);
        EXPECT_EQ(form.risultato.caption, test::kNoYearHeadline);
        EXPECT_EQ(form.Label1.caption, test::kNoYearText);
    }
    // The title is written even while the grid is hidden; the loop ends on month 12, hence
    // December.
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " DICEMBRE 0");
}

// October is the month with a special layout in 1582; here year 0 is reached without showing a
// visible month first.
TEST_F(MonthGrid, YearZeroOfOctoberHidesTheGridToo) {
    test::showDate(form, 0, 10, 10);
    EXPECT_FALSE(form.Picture5.visible);
    EXPECT_EQ(form.risultato.caption, test::kNoYearHeadline);
}

// Year 0 accepts no 1st of the month: the hidden cells are numbered from the weekday left by
// the last accepted date, here Wednesday 5 March 2008.
TEST_F(MonthGrid, HiddenGridOfYearZeroStartsFromTheLastWeekday) {
    test::showDate(form, 2008, 3, 5);
    ASSERT_EQ(form.risultato.caption, test::kMercoledi);
    test::showDate(form, 0, 3, 5);
    EXPECT_FALSE(form.Picture5.visible);
    // Wednesday puts the 1st in cell 3 and the 5th in 3 + 5 - 1 = 7. The real March 2008 starts on
    // a Saturday, in cell 6, so a grid merely left over from it would not match.
    EXPECT_TRUE(gridShows(form, regularGrid(3, 31, 7)));
}

}  // namespace
}  // namespace ra3
