// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month as screen readers meet it, a table, against the ICU calendar: each day that exists
// sits in the column of its weekday and the row its place in the month gives it, nothing else
// is a cell, and the chosen day, when it exists, is the one selected.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/CaseNames.h"
#include "tests/support/IcuOracle.h"
#include "tests/view/MonthGridTest.h"
#include "ui/Accessibility.h"

namespace ra3 {
namespace {

namespace a11y = accessibility;

class MonthTable : public test::MonthGrid {
  protected:
    test::IcuOracle oracle;

    // Everything said of the table that differs from what ICU gives `month` with `day` chosen.
    std::string differences(int year, int month, int day) {
        refresh(year, month, day);
        const test::MonthJudgement& judged = oracle.month(year, month);
        std::ostringstream out;
        if (year == 0) {
            if (a11y::monthTableRows(form) != 0) out << " rows while hidden;";
            if (a11y::monthSelectedCell(form)) out << " a cell selected while hidden;";
            return out.str();
        }
        const int firstColumn = (judged.firstWeekday + 6) % 7;  // Monday first
        const int cells = firstColumn + static_cast<int>(judged.days.size());
        if (a11y::monthTableRows(form) != (cells + 6) / 7)
            out << " " << a11y::monthTableRows(form) << " rows;";
        int shown = 0;
        for (int row = 0; row < a11y::kMonthMostRows; ++row) {
            for (int column = 0; column < a11y::kMonthColumns; ++column) {
                if (a11y::monthCellAt(form, row, column)) ++shown;
            }
        }
        if (shown != static_cast<int>(judged.days.size())) out << " " << shown << " cells;";
        for (std::size_t at = 0; at < judged.days.size(); ++at) {
            const int d = judged.days[at];
            const int place = firstColumn + static_cast<int>(at);
            const auto cell = a11y::monthCellAt(form, place / 7, place % 7);
            if (!cell ||
                form.Label2[static_cast<std::size_t>(*cell)].caption != std::to_string(d)) {
                out << " day " << d << " not at " << place / 7 << "," << place % 7 << ";";
            } else if (a11y::monthCellPlace(*cell) != a11y::CellPlace{place / 7, place % 7}) {
                out << " day " << d << " said to be elsewhere;";
            } else if (place % 7 != (judged.day(d).weekday + 6) % 7) {
                out << " day " << d << " not under its weekday;";
            }
        }
        const auto selected = a11y::monthSelectedCell(form);
        if (day >= 1 && day <= 39 && judged.day(day).accepted()) {
            if (!selected ||
                form.Label2[static_cast<std::size_t>(*selected)].caption != std::to_string(day))
                out << " day " << day << " not selected;";
        } else if (selected) {
            out << " a cell selected for a day that does not exist;";
        }
        return out.str();
    }
};

TEST_F(MonthTable, EveryMonthOfTheSampledYearsIsTheIcuMonth) {
    int wrong = 0;
    std::ostringstream report;
    for (int year : {1, 4, 100, 1100, 1580, 1581, 1582, 1583, 1600, 1700, 1900, 2000, 2027, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            const int day = (year + month * 7) % 40;  // marks all sorts of cells, and none
            const std::string diff = differences(year, month, day);
            if (!diff.empty() && ++wrong <= 20)
                report << "\n" << day << "/" << month << "/" << year << ":" << diff;
        }
    }
    EXPECT_EQ(wrong, 0) << report.str();
}

struct Case {
    const char* name;
    int year, month, day;
};

class MonthTableEdges : public MonthTable, public ::testing::WithParamInterface<Case> {};

TEST_P(MonthTableEdges, IsTheIcuMonth) {
    const Case& c = GetParam();
    EXPECT_EQ(differences(c.year, c.month, c.day), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, MonthTableEdges,
    ::testing::Values(Case{"TheChangeOverMonthOnItsLastJulianDay", 1582, 10, 4},
                      Case{"TheChangeOverMonthOnADroppedDay", 1582, 10, 10},
                      Case{"AMonthOfSixRows", 2027, 5, 31},
                      Case{"AFebruaryOfFourRows", 2027, 2, 1},
                      Case{"ADayPastTheMonth", 1100, 2, 29},
                      Case{"DayZero", 2008, 3, 0},
                      Case{"YearZero", 0, 4, 12}),
    test::ByCaseName{});
// clang-format on

}  // namespace
}  // namespace ra3
