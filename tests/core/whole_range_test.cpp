// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Every date the digits can compose, year 0 to 9999, month 1 to 12, day 0 to 39, judged by
// the program and by the ICU calendar.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/Form1.h"
#include "tests/support/FormChecks.h"
#include "tests/support/IcuOracle.h"
#include "tests/support/TestDoubles.h"

namespace ra3 {
namespace {

TEST(WholeRange, EveryDateIsJudgedAsTheIcuCalendarJudgesIt) {
    test::FixedClock clock{{2008, 3, 5}};
    test::RecordingDesktop desktop;
    Form1 form{clock, desktop};
    test::IcuOracle oracle;

    constexpr int kReported = 20;
    int wrong = 0;
    std::ostringstream report;
    for (int year = 0; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const test::MonthJudgement judged = oracle.judgeMonth(year, month);
            for (int day = 0; day <= test::MonthJudgement::kLastDay; ++day) {
                form.anno = year;
                form.numeroMese = month;
                form.giorno = day;
                form.CalcoloGiornoDellaSettimana_();
                const ::testing::AssertionResult shown =
                    test::resultShows(form, test::expectedResult(judged.day(day)));
                if (!shown && ++wrong <= kReported) {
                    report << "\n" << day << "/" << month << "/" << year << " " << shown.message();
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
