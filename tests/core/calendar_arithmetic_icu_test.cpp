// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The count of days since 1 January of year 1 against the ICU calendar.

#include <gtest/gtest.h>

#include <string>

#include "core/CalendarFacts.h"
#include "core/Form1.h"
#include "tests/core/CalendarTest.h"
#include "tests/support/IcuOracle.h"

namespace ra3 {
namespace {

using test::Calendar;

// For every year, the closed form equals the sum of the lengths that TipoAnno_ gives each
// earlier year one by one, whatever chosen month and day TipoAnno_ reads along the way; and
// each of those lengths is the one ICU gives the year.
TEST_F(Calendar, ClosedFormOfTheYearsEqualsTheYearByYearCount) {
    test::IcuOracle oracle;
    const struct {
        int month, day;
    } chosen[] = {{1, 1},   {2, 29},  {10, 0},  {10, 4}, {10, 5},
                  {10, 14}, {10, 15}, {10, 39}, {12, 31}};
    for (const auto& date : chosen) {
        SCOPED_TRACE("chosen day " + std::to_string(date.day) + "/" + std::to_string(date.month));
        form.numeroMese = date.month;
        form.giorno = date.day;
        EXPECT_EQ(calendar::daysInYearsBefore(0), 0);
        int sum = 0;
        int wrong = 0;
        for (int year = 1; year <= 9999; ++year) {
            if (calendar::daysInYearsBefore(year) != sum && ++wrong <= 5) {
                ADD_FAILURE() << "year " << year << ": closed form "
                              << calendar::daysInYearsBefore(year) << ", year by year " << sum;
            }
            form.annoEsaminato = year;
            form.TipoAnno_();
            const int icuLength = oracle.leapYear(year) ? 366 : 365;
            if (form.giorniAnno != icuLength && ++wrong <= 5) {
                ADD_FAILURE() << "year " << year << ": " << form.giorniAnno << " days, ICU "
                              << icuLength;
            }
            sum += form.giorniAnno;
        }
        EXPECT_EQ(form.numeroMese, date.month);
        EXPECT_EQ(form.giorno, date.day);
    }
}

// Every day that ICU knows, 1 January of year 1 to 31 December 9999, has the number after its
// day before's (the ten days dropped in 1582 keep theirs), and that number and the correction
// of its calendar give ICU's weekday.
TEST(DayNumber, CountsEveryDayAndGivesTheIcuWeekday) {
    test::IcuOracle oracle;
    constexpr int kReported = 5;
    int wrong = 0;
    int previous = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const test::MonthJudgement judged = oracle.judgeMonth(year, month);
            for (int day : judged.days) {
                const test::DayJudgement& known = judged.day(day);
                const int number =
                    calendar::dayNumber(year, month, day, known.leapYear ? 366 : 365);
                const int step = year == 1582 && month == 10 && day == 15 ? 11 : 1;
                const int weekday =
                    calendar::weekday(number, known.julian ? calendar::kJulianCorrection
                                                           : calendar::kGregorianCorrection);
                if ((number != previous + step || weekday != known.weekday) &&
                    ++wrong <= kReported) {
                    ADD_FAILURE() << day << "/" << month << "/" << year << ": number " << number
                                  << " after " << previous << ", weekday " << weekday << ", ICU "
                                  << known.weekday;
                }
                previous = number;
            }
        }
    }
    EXPECT_EQ(previous, 3652071);
}

}  // namespace
}  // namespace ra3
