// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// An independent calendar for the tests, built on ICU's GregorianCalendar: Julian up to
// 4 October 1582, Gregorian from 15 October 1582 (ICU's own default change-over), with no
// year 0. It knows nothing of how the program counts days; every length, existence and
// weekday below comes from ICU. Only what ICU has no notion of is added by the program's own
// rules: year 0 does not exist, day 0 never exists, and a day past the end of the month is
// reported with the month's length before anything else is said about it.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ra3::test {

enum class Verdict {
    accepted,
    yearZero,             // year 0, whatever the day and month
    dayZero,              // day 0 of any month
    beyondMonthLength,    // a day past the last day of the month
    droppedAtChangeOver,  // within the month, but skipped by the change of calendar
};

struct DayJudgement {
    Verdict verdict = Verdict::yearZero;
    // The calendar in force: for a day that exists, whether it precedes the change-over; for
    // day 0 that of the first day of the month, for a day past the end that of the last one.
    bool julian = false;
    bool leapYear = false;  // ICU's isLeapYear of the year
    int monthLength = 0;    // ICU's actual maximum of the day of the month
    int weekday = -1;       // 0 Sunday to 6 Saturday; accepted dates only

    bool accepted() const { return verdict == Verdict::accepted; }
};

struct MonthJudgement {
    static constexpr int kLastDay = 39;  // the day digits reach 39

    int year = 0;
    int month = 0;
    int length = 0;         // 0 for year 0
    int firstWeekday = -1;  // weekday of the first day, 0 Sunday to 6 Saturday; -1 for year 0
    std::vector<int> days;  // the days of the month that exist, in order
    std::array<DayJudgement, kLastDay + 1> byDay{};  // indexed by the day 0 to 39

    const DayJudgement& day(int d) const { return byDay.at(static_cast<std::size_t>(d)); }
};

class IcuOracle {
  public:
    IcuOracle();
    ~IcuOracle();
    IcuOracle(const IcuOracle&) = delete;
    IcuOracle& operator=(const IcuOracle&) = delete;

    // Asks ICU afresh about every day 1 to the end of the month; year 0 to 9999, month 1 to 12.
    MonthJudgement judgeMonth(int year, int month);

    // ICU's leap year, year 1 to 9999: Julian rule before 1582, Gregorian from 1582 on.
    bool leapYear(int year);

    // The same, asked once per month and kept for later calls.
    const MonthJudgement& month(int year, int month);
    const DayJudgement& day(int year, int month, int day) {
        return this->month(year, month).day(day);
    }

  private:
    struct Icu;
    std::unique_ptr<Icu> icu_;
    std::unordered_map<int, MonthJudgement> cache_;
};

}  // namespace ra3::test
