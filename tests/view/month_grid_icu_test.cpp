// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month grid against the ICU calendar: every month, and what a step between months leaves.

#include <gtest/gtest.h>

#include <string>

#include "core/Form1.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/IcuOracle.h"
#include "tests/view/MonthGridTest.h"

namespace ra3 {
namespace {

using test::gridShows;
using test::MonthGrid;

TEST_F(MonthGrid, LeavingYearZeroShowsTheGridAgain) {
    test::showDate(form, 0, 4, 31);
    ASSERT_FALSE(form.Picture5.visible);
    form.a4.caption = "1";
    form.refreshGridTitle();
    form.CalendarioMese_();
    EXPECT_TRUE(form.Picture5.visible);
    EXPECT_EQ(form.Label2[Form1::kGridTitle].caption, " APRILE 1");
    test::IcuOracle oracle;
    EXPECT_TRUE(gridShows(form, test::expectedGrid(oracle.judgeMonth(1, 4), 31)));
}

struct Transition {
    const char* name;
    int fromYear, fromMonth, fromDay;
    int toYear, toMonth, toDay;  // a day that marks no cell
};

class MarkLeftBehind : public MonthGrid, public ::testing::WithParamInterface<Transition> {};

TEST_P(MarkLeftBehind, NoCellStaysMarked) {
    const Transition& t = GetParam();
    test::showDate(form, t.fromYear, t.fromMonth, t.fromDay);
    ASSERT_EQ(test::opaqueDayCells(form), 1);
    test::showDate(form, t.toYear, t.toMonth, t.toDay);
    EXPECT_EQ(test::opaqueDayCells(form), 0);
    test::IcuOracle oracle;
    EXPECT_TRUE(
        gridShows(form, test::expectedGrid(oracle.judgeMonth(t.toYear, t.toMonth), t.toDay)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, MarkLeftBehind,
    ::testing::Values(Transition{"FromOctober1582ToApril2008", 1582, 10, 15, 2008, 4, 31},
                      Transition{"FromMarch1992ToFebruary2003", 1992, 3, 31, 2003, 2, 29},
                      Transition{"FromJanuary2008ToOctober1582", 2008, 1, 1, 1582, 10, 10},
                      Transition{"FromOctober1582ToNovember1582", 1582, 10, 4, 1582, 11, 0},
                      Transition{"FromDecember9999ToJanuary1", 9999, 12, 31, 1, 1, 39},
                      Transition{"WithinTheSameMonth", 2008, 5, 15, 2008, 5, 0}),
    test::ByCaseName{});
// clang-format on

// Every month of the calendar starts in the column of ICU's weekday of its 1st and holds as
// many days as ICU gives it; October 1582 holds the days that exist in it, in order.
TEST_F(MonthGrid, EveryMonthIsLaidOutAsTheIcuCalendarHasIt) {
    test::IcuOracle oracle;
    constexpr int kReported = 20;
    int wrong = 0;
    std::ostringstream report;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int day = (year * 12 + month) % 40;  // marks all sorts of cells, and none
            refresh(year, month, day);
            const ::testing::AssertionResult shown =
                gridShows(form, test::expectedGrid(oracle.judgeMonth(year, month), day));
            if ((!shown || !form.Picture5.visible) && ++wrong <= kReported) {
                report << "\n"
                       << month << "/" << year << (form.Picture5.visible ? "" : " hidden") << " "
                       << shown.message();
            }
        }
    }
    if (wrong > 0)
        ADD_FAILURE() << wrong << " months laid out unlike ICU; the first of them:" << report.str();
}

}  // namespace
}  // namespace ra3
