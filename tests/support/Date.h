// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A date as the date captions can hold it: year 0 to 9999, month 1 to 12, day 0 to 39.
#pragma once

#include "core/Clock.h"

namespace ra3::test {

struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// For a clock; the date must be one that exists.
constexpr CalendarDate toCalendarDate(const Date& date) {
    return {date.year, date.month, date.day};
}

}  // namespace ra3::test
