// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Where today's date comes from: the system clock in the program (ui/SystemClock.h), a fixed
// day in tests.
#pragma once

namespace ra3 {

// A day that exists in the local calendar. Its year may lie outside the calendar's 1 to 9999
// (a system clock set far off, or year 0 reached through a time zone west of UTC); the
// calendar then shows the nearest day of its range.
struct CalendarDate {
    int year = 1;   // any year
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Today's local calendar date.
    virtual CalendarDate today() const = 0;
};

}  // namespace ra3
