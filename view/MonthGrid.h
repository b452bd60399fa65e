// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month grid as a mapping from day cells to days. The cells 1 to 37 stand seven to a row,
// Monday first; a regular month fills them from the column of its 1st on, October 1582 has a
// layout of its own, with the ten dropped days left out.
#pragma once

#include "core/CalendarFacts.h"

namespace ra3::grid {

inline constexpr int kFirstCell = 1;
inline constexpr int kLastCell = 37;  // five full rows and two cells under Monday and Tuesday
inline constexpr int kNoDay = 0;      // an empty cell

// The cell of the 1st of a month whose 1st falls on `weekday`, 0 Sunday to 6 Saturday: Monday
// in cell 1, Saturday in cell 6, Sunday in cell 7.
constexpr int firstCell(int weekday) {
    const int column = weekday % 7;
    return column == 0 ? 7 : column;  // [1, 7]
}

// The day in `cell` of a month of `length` days whose 1st stands in `first`.
constexpr int dayInRegularCell(int cell, int first, int length) {
    const int day = cell - first + 1;
    return day >= 1 && day <= length ? day : kNoDay;
}

// October 1582: Monday 1 to Thursday 4 in cells 1 to 4, then Friday 15 to Sunday 31.
inline constexpr int kLastReformCell =
    calendar::kLastJulianDay +
    calendar::kMonthLength[calendar::monthIndex(calendar::kReformMonth)] -
    calendar::kFirstGregorianDay + 1;

constexpr int dayInReformCell(int cell) {
    if (cell <= calendar::kLastJulianDay) return cell;
    return cell <= kLastReformCell ? cell + calendar::kDaysDropped : kNoDay;
}

// --- The edges of the mapping. ---

static_assert(firstCell(1) == 1 && firstCell(6) == 6 && firstCell(0) == 7);

// The latest start and the longest month end in the last cell: every month fits.
static_assert(dayInRegularCell(kLastCell, firstCell(0), 31) == 31);
static_assert(dayInRegularCell(kLastCell - 1, firstCell(0), 31) == 30);

// January 2008 starts on a Tuesday: cell 1 empty, 1 to 31 in cells 2 to 32.
static_assert(dayInRegularCell(1, firstCell(2), 31) == kNoDay);
static_assert(dayInRegularCell(2, firstCell(2), 31) == 1);
static_assert(dayInRegularCell(32, firstCell(2), 31) == 31);
static_assert(dayInRegularCell(33, firstCell(2), 31) == kNoDay);

// February 2003 starts on a Saturday: 1 to 28 in cells 6 to 33.
static_assert(dayInRegularCell(5, firstCell(6), 28) == kNoDay);
static_assert(dayInRegularCell(33, firstCell(6), 28) == 28);
static_assert(dayInRegularCell(34, firstCell(6), 28) == kNoDay);

// A number that names no month has no length, and numbers no cell.
static_assert(dayInRegularCell(1, firstCell(1), 0) == kNoDay);

// October 1582: 4 then 15 side by side, 31 in cell 21, the rest empty.
static_assert(kLastReformCell == 21);
static_assert(dayInReformCell(1) == 1 && dayInReformCell(4) == 4);
static_assert(dayInReformCell(5) == 15 && dayInReformCell(kLastReformCell) == 31);
static_assert(dayInReformCell(kLastReformCell + 1) == kNoDay);
static_assert(dayInReformCell(kLastCell) == kNoDay);

}  // namespace ra3::grid
