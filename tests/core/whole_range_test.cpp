// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Every date the digits can compose, year 0 to 9999, month 1 to 12, day 0 to 39, judged by
// the program and by the ICU calendar; and the classification of the chosen year that a
// judgement leaves for its caller.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/Form1.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/IcuOracle.h"

namespace ra3 {
namespace {

class WholeRange : public test::FormTest {};

// After each judgement annoEsaminato is the chosen year, and giorniAnno and correzione give its
// length and calendar as ICU has them on the chosen day: for day 0 that of the 1st, past the
// end that of the last day, for the days dropped in 1582 the Gregorian one. Year 0, which ICU
// does not know, is a Julian leap year.
::testing::AssertionResult classifiesTheChosenYear(const Form1& form, int year,
                                                   const test::DayJudgement& judged) {
    const bool julian = year == 0 || judged.julian;
    const bool leap = year == 0 || judged.leapYear;
    if (form.annoEsaminato == year && form.giorniAnno == (leap ? 366 : 365) &&
        form.correzione == (julian ? 5 : -5)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "annoEsaminato " << form.annoEsaminato << ", giorniAnno " << form.giorniAnno
           << ", correzione " << form.correzione << "; expected " << year << ", "
           << (leap ? 366 : 365) << ", " << (julian ? 5 : -5);
}

TEST_F(WholeRange, EveryDateIsJudgedAsTheIcuCalendarJudgesIt) {
    test::IcuOracle oracle;

    constexpr int kReported = 20;
    int wrong = 0;
    std::ostringstream report;
    for (int year = 0; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const test::MonthJudgement judged = oracle.judgeMonth(year, month);
            for (int day = 0; day <= test::MonthJudgement::kLastDay; ++day) {
                judge(year, month, day);
                const ::testing::AssertionResult shown =
                    test::resultShows(form, test::expectedResult(judged.day(day)));
                const ::testing::AssertionResult classified =
                    classifiesTheChosenYear(form, year, judged.day(day));
                if ((!shown || !classified) && ++wrong <= kReported) {
                    report << "\n"
                           << day << "/" << month << "/" << year << " " << shown.message() << " "
                           << classified.message();
                }
            }
        }
    }
    if (wrong > 0) {
        ADD_FAILURE() << wrong << " dates judged unlike ICU; the first of them:" << report.str();
    }
}

}  // namespace
}  // namespace ra3
