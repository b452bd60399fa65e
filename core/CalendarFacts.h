// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The facts of the calendar, each written once: the range of years, the month lengths, the
// reform of 1582 and the corrections that turn the count of days into a weekday; the closed
// form of that count, a day's number and weekday, and the verdict on a date.
//
// The calendar is Julian up to 4 October 1582, reckoned back to 1 January of year 1 (a
// Saturday), and Gregorian from 15 October 1582. Days are numbered from 1 January of year 1,
// each year with the length its own calendar gives it; the ten days 5 to 14 October 1582 keep
// their numbers, and the corrections differ by ten, so that they drop out of the weekdays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ra3::calendar {

// The four year digits reach 9999; there is no year 0.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
inline constexpr int kMonths = 12;

// Days of month 1 to 12 in a common year; index 0 is no month.
inline constexpr std::array<int, kMonths + 1> kMonthLength{0,  31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};
inline constexpr int kLeapMonth = 2;  // February gains the leap day

// Thursday 4 October 1582, the last Julian day, is followed by Friday 15 October 1582.
inline constexpr int kReformYear = 1582;
inline constexpr int kReformMonth = 10;
inline constexpr int kLastJulianDay = 4;
inline constexpr int kFirstGregorianDay = 15;
inline constexpr int kDaysDropped = kFirstGregorianDay - kLastJulianDay - 1;  // 5 to 14 October

// Added to a date's number before it is reduced modulo 7 (0 Sunday to 6 Saturday).
inline constexpr int kJulianCorrection = 5;  // makes day 1, 1 January of year 1, a Saturday
inline constexpr int kGregorianCorrection = kJulianCorrection - kDaysDropped;  // -5

inline constexpr int kCommonYearDays = 365;
inline constexpr int kLeapYearDays = 366;

constexpr bool knownMonth(int month) { return month >= 1 && month <= kMonths; }

constexpr std::size_t monthIndex(int month) { return static_cast<std::size_t>(month); }

// Days of `month` in a year of `daysInYear` days; 0 for a number that names no month.
constexpr int monthLength(int month, int daysInYear) {
    if (!knownMonth(month)) return 0;
    const bool leapDay = month == kLeapMonth && daysInYear == kLeapYearDays;
    return kMonthLength[monthIndex(month)] + (leapDay ? 1 : 0);  // [28, 31]
}

// Days before month 1 to 12 in a common year; index 0 is no month.
inline constexpr std::array<int, kMonths + 1> kDaysBeforeMonth = [] {
    std::array<int, kMonths + 1> before{};
    for (int month = 2; month <= kMonths; ++month) {
        before[monthIndex(month)] =
            before[monthIndex(month - 1)] + kMonthLength[monthIndex(month - 1)];
    }
    return before;
}();

// 0 for a number that names no month: such a month adds nothing to the count.
constexpr int daysBeforeMonth(int month) {
    return knownMonth(month) ? kDaysBeforeMonth[monthIndex(month)] : 0;  // [0, 334]
}

// Whether the Julian calendar governs `day` `month` `year`. The month and day decide only in
// 1582, and that year is common in both calendars.
constexpr bool isJulian(int year, int month, int day) {
    if (year != kReformYear) return year < kReformYear;
    return month < kReformMonth || (month == kReformMonth && day <= kLastJulianDay);
}

constexpr int daysInYear(int year, bool julian) {
    const bool leap =
        julian ? year % 4 == 0 : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? kLeapYearDays : kCommonYearDays;
}

constexpr int gregorianLeapYearsUpTo(int year) { return year / 4 - year / 100 + year / 400; }

// Days in the years 1 to year - 1, each counted by the calendar in force in it: Julian up to
// 1581, 365 for 1582, Gregorian from 1583 on. The closed form of the year-by-year count.
constexpr int daysInYearsBefore(int year) {
    const int earlier = year - 1;  // the years 1 .. earlier are counted
    if (earlier <= 0) return 0;
    int days = kCommonYearDays * earlier;
    days += (earlier < kReformYear ? earlier : kReformYear - 1) / 4;  // Julian leap years, [0, 395]
    if (earlier > kReformYear) {
        days += gregorianLeapYearsUpTo(earlier) - gregorianLeapYearsUpTo(kReformYear);
    }
    return days;  // [0, 3652071]
}

// The number of `day` `month` `year` in the count from 1 January of year 1, its day 1, in a
// year of `daysInYear` days: the days of the earlier years and months, the day itself, and the
// leap day once February is past.
constexpr int dayNumber(int year, int month, int day, int daysInYear) {
    const bool pastLeapDay = daysInYear == kLeapYearDays && month > kLeapMonth;
    return daysInYearsBefore(year) + daysBeforeMonth(month) + day +
           (pastLeapDay ? 1 : 0);  // [1, 3652071] for an accepted date
}

// The weekday of a day's number, 0 Sunday to 6 Saturday; `correction` is that of the calendar
// in force on the day. The dividend is never negative for an accepted date: [6, 3652066].
constexpr int weekday(int number, int correction) { return (number + correction) % 7; }

// What the window says of a date, in the order the checks are made: the first that holds
// decides.
enum class Verdict : std::uint8_t {
    accepted,
    yearZero,         // whatever the day and month
    dayZero,          // in any month
    pastMonthEnd,     // October 1582 too, for its days 32 to 39
    droppedByReform,  // 5 to 14 October 1582
};

// `daysInYear` is the length of `year` as classified from this month and day. A number that
// names no month has no length to pass; the window never holds one after the start.
constexpr Verdict judge(int year, int month, int day, int daysInYear) {
    if (year == 0) return Verdict::yearZero;
    if (day == 0) return Verdict::dayZero;
    const int length = monthLength(month, daysInYear);
    if (length != 0 && day > length) return Verdict::pastMonthEnd;
    if (year == kReformYear && month == kReformMonth && day > kLastJulianDay &&
        day < kFirstGregorianDay) {
        return Verdict::droppedByReform;
    }
    return Verdict::accepted;
}

// --- What the count relies on. ---

static_assert(kDaysDropped == 10 && kGregorianCorrection == -5);
static_assert(kDaysBeforeMonth == std::array<int, kMonths + 1>{0, 0, 31, 59, 90, 120, 151, 181, 212,
                                                               243, 273, 304, 334});
static_assert(kDaysBeforeMonth[kMonths] + kMonthLength[kMonths] == kCommonYearDays);

// The days of the earlier years at known dates.
static_assert(daysInYearsBefore(0) == 0 && daysInYearsBefore(1) == 0);
static_assert(daysInYearsBefore(2) == 365 && daysInYearsBefore(5) == 1461);
static_assert(daysInYearsBefore(1500) == 547509);
static_assert(daysInYearsBefore(1582) == 577460 && daysInYearsBefore(1583) == 577825);
static_assert(daysInYearsBefore(2008) == 733053 && daysInYearsBefore(9999) == 3651706);

// The number of 31 December 9999, the largest the count reaches, fits the 32 bits of an int.
static_assert(dayNumber(kLastYear, 12, 31, kCommonYearDays) == 3652071);
static_assert(daysInYearsBefore(kLastYear + 1) == 3652071);
static_assert(std::numeric_limits<int>::digits >= 31);
static_assert(daysInYearsBefore(kLastYear + 1) <= std::numeric_limits<std::int32_t>::max());

// 1 January of year 1 is a Saturday; Thursday 4 October 1582 is followed by Friday the 15th.
static_assert(dayNumber(1, 1, 1, kCommonYearDays) == 1);
static_assert(weekday(dayNumber(1, 1, 1, kCommonYearDays), kJulianCorrection) == 6);
static_assert(weekday(dayNumber(kReformYear, kReformMonth, kLastJulianDay, kCommonYearDays),
                      kJulianCorrection) == 4);
static_assert(weekday(dayNumber(kReformYear, kReformMonth, kFirstGregorianDay, kCommonYearDays),
                      kGregorianCorrection) == 5);
// The leap day: Friday 29 February 2008 is followed by Saturday 1 March, the leap year by
// Thursday 1 January 2009.
static_assert(weekday(dayNumber(2008, 2, 29, kLeapYearDays), kGregorianCorrection) == 5);
static_assert(weekday(dayNumber(2008, 3, 1, kLeapYearDays), kGregorianCorrection) == 6);
static_assert(dayNumber(2009, 1, 1, kCommonYearDays) - dayNumber(2008, 12, 31, kLeapYearDays) == 1);
static_assert(weekday(dayNumber(2009, 1, 1, kCommonYearDays), kGregorianCorrection) == 4);

// The order of the checks: year 0 before everything, the month's length before the reform.
static_assert(judge(0, 2, 0, kLeapYearDays) == Verdict::yearZero);
static_assert(judge(1582, 10, 0, kCommonYearDays) == Verdict::dayZero);
static_assert(judge(1582, 10, 32, kCommonYearDays) == Verdict::pastMonthEnd);
static_assert(judge(1582, 10, 5, kCommonYearDays) == Verdict::droppedByReform);
static_assert(judge(1582, 10, 14, kCommonYearDays) == Verdict::droppedByReform);
static_assert(judge(1582, 10, 15, kCommonYearDays) == Verdict::accepted);
static_assert(judge(2000, 2, 29, kLeapYearDays) == Verdict::accepted);
static_assert(judge(1900, 2, 29, kCommonYearDays) == Verdict::pastMonthEnd);
static_assert(isJulian(1582, 10, 4) && !isJulian(1582, 10, 5) && !isJulian(1583, 1, 1));
static_assert(daysInYear(1500, true) == kLeapYearDays && daysInYear(1700, false) == 365);
static_assert(daysInYear(0, true) == kLeapYearDays);  // year 0 is reached only to be rejected

}  // namespace ra3::calendar
