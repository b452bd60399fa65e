// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Judging a date and naming its weekday: the classification of years, the checks that reject
// a date, and the count of days since 1 January of year 1.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Form1.h"
#include "tests/core/CalendarTest.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::ExpectedResult;
using test::joined;
using test::monthLengthReason;
using test::resultShows;
using namespace test::texts;

using test::Calendar;

// ---------------------------------------------------------------------------------------
// Dates with what the window shows for them, accepted and rejected alike.

struct Example {
    std::string name;
    int year, month, day;
    std::string_view headline;
    Colour colour;
    std::string notes;
};

std::vector<Example> examples() {
    std::vector<Example> rows{
        // Accepted: the weekday in blue, the notes ending in a line feed.
        {"Jan1Year1", 1, 1, 1, kSabato, kBlue, joined({kJulianNote})},
        {"Feb29Year4", 4, 2, 29, kVenerdi, kBlue, joined({kJulianNote, kLeapYearNote})},
        {"Feb29Of1500", 1500, 2, 29, kSabato, kBlue, joined({kJulianNote, kLeapYearNote})},
        {"Sep30Of1582", 1582, 9, 30, kDomenica, kBlue, joined({kJulianNote})},
        {"Oct1Of1582", 1582, 10, 1, kLunedi, kBlue, joined({kJulianNote})},
        {"Oct4Of1582", 1582, 10, 4, kGiovedi, kBlue, joined({kJulianNote})},
        {"Oct15Of1582", 1582, 10, 15, kVenerdi, kBlue, joined({kGregorianNote})},
        {"Dec31Of1582", 1582, 12, 31, kVenerdi, kBlue, joined({kGregorianNote})},
        {"Jan1Of1583", 1583, 1, 1, kSabato, kBlue, joined({kGregorianNote})},
        {"Jan1Of1600", 1600, 1, 1, kSabato, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Feb29Of1600", 1600, 2, 29, kMartedi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Feb29Of2000", 2000, 2, 29, kMartedi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Jan1Of2008", 2008, 1, 1, kMartedi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Feb28Of2008", 2008, 2, 28, kGiovedi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Feb29Of2008", 2008, 2, 29, kVenerdi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Mar1Of2008", 2008, 3, 1, kSabato, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Mar5Of2008", 2008, 3, 5, kMercoledi, kBlue, joined({kGregorianNote, kLeapYearNote})},
        {"Dec31Of9999", 9999, 12, 31, kVenerdi, kBlue, joined({kGregorianNote})},

        // Year 0 comes first, whatever the day and month: no notes.
        {"Year0Jan1", 0, 1, 1, kNoYearHeadline, kRed, joined({kNoYearText})},
        {"Year0Day0", 0, 10, 0, kNoYearHeadline, kRed, joined({kNoYearText})},
        {"Year0Day39", 0, 12, 39, kNoYearHeadline, kRed, joined({kNoYearText})},
        {"Year0Feb29", 0, 2, 29, kNoYearHeadline, kRed, joined({kNoYearText})},
        {"Year0Oct10", 0, 10, 10, kNoYearHeadline, kRed, joined({kNoYearText})},

        // Day 0: the notes, then the reason on its own line.
        {"Jan0Year1", 1, 1, 0, kNoDayHeadline, kRed, joined({kJulianNote, kDayZeroReason})},
        {"Mar0Of2008", 2008, 3, 0, kNoDayHeadline, kRed,
         joined({kGregorianNote, kLeapYearNote, kDayZeroReason})},
        {"Oct0Of1582", 1582, 10, 0, kNoDayHeadline, kRed, joined({kJulianNote, kDayZeroReason})},

        // Past the end of the month.
        {"Jan35Of1999", 1999, 1, 35, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(31)})},
        {"Apr31Of2008", 2008, 4, 31, kNoDayHeadline, kRed,
         joined({kGregorianNote, kLeapYearNote, monthLengthReason(30)})},
        {"Sep31Of1582", 1582, 9, 31, kNoDayHeadline, kRed,
         joined({kJulianNote, monthLengthReason(30)})},
        {"Oct32Of1582", 1582, 10, 32, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(31)})},
        {"Oct39Of1582", 1582, 10, 39, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(31)})},
        {"Nov31Of1582", 1582, 11, 31, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(30)})},
        {"Feb30Year4", 4, 2, 30, kNoDayHeadline, kRed,
         joined({kJulianNote, kLeapYearNote, monthLengthReason(29)})},
        {"Feb29Of1582", 1582, 2, 29, kNoDayHeadline, kRed,
         joined({kJulianNote, monthLengthReason(28)})},
        {"Feb29Of1700", 1700, 2, 29, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(28)})},
        {"Feb29Of1900", 1900, 2, 29, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(28)})},
        {"Feb30Of2000", 2000, 2, 30, kNoDayHeadline, kRed,
         joined({kGregorianNote, kLeapYearNote, monthLengthReason(29)})},
        {"Dec39Of9999", 9999, 12, 39, kNoDayHeadline, kRed,
         joined({kGregorianNote, monthLengthReason(31)})},
    };
    // The ten days dropped in October 1582: the reform text alone.
    for (int day = 5; day <= 14; ++day) {
        rows.push_back({"Oct" + std::to_string(day) + "Of1582", 1582, 10, day, kNoDayHeadline, kRed,
                        joined({kReformText})});
    }
    return rows;
}

class KnownDate : public Calendar, public ::testing::WithParamInterface<Example> {
  protected:
    ExpectedResult expected() const {
        return {std::string(GetParam().headline), GetParam().colour, GetParam().notes};
    }
};

TEST_P(KnownDate, JudgedFromTheDateState) {
    const Example& e = GetParam();
    judge(e.year, e.month, e.day);
    EXPECT_TRUE(resultShows(form, expected()));
}

TEST_P(KnownDate, JudgedFromTheDateCaptions) {
    const Example& e = GetParam();
    test::writeDateCaptions(form, e.year, e.month, e.day);
    form.CalendarioMese_();
    EXPECT_TRUE(resultShows(form, expected()));
    EXPECT_EQ(form.anno, e.year);
    EXPECT_EQ(form.numeroMese, e.month);
    EXPECT_EQ(form.giorno, e.day);
}

// A date judged after one of the other colour and other notes shows only its own result.
TEST_P(KnownDate, LeavesNothingOfTheDateBefore) {
    const Example& e = GetParam();
    if (e.colour == Colour{kBlue}) {
        judge(1582, 10, 10);
    } else {
        judge(2008, 3, 5);
    }
    judge(e.year, e.month, e.day);
    EXPECT_TRUE(resultShows(form, expected()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dates, KnownDate, ::testing::ValuesIn(examples()),
                         test::ByCaseName{});
// clang-format on

// ---------------------------------------------------------------------------------------
// The weekday number left in totaleGiorni: a rejected date keeps the last accepted one.

struct Step {
    int year, month, day;
    int totaleGiorni;  // after the step
};

TEST_F(Calendar, RejectedDateKeepsTheWeekdayOfTheLastAcceptedOne) {
    const Step steps[] = {
        {2008, 3, 0, 0},  // nothing accepted yet: still empty
        {0, 1, 1, 0},     // likewise
        {2008, 3, 5, 3},  // Wednesday
        {2008, 4, 31, 3},  {0, 1, 1, 3},      {1582, 10, 10, 3}, {1, 1, 1, 6},  // Saturday
        {1900, 2, 29, 6},  {1582, 10, 39, 6}, {9999, 12, 31, 5},                // Friday
        {9999, 12, 0, 5},  {1582, 10, 4, 4},                                    // Thursday
        {1582, 10, 15, 5},                                                      // Friday
        {1582, 10, 14, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.day) + "/" + std::to_string(step.month) + "/" +
                     std::to_string(step.year));
        judge(step.year, step.month, step.day);
        EXPECT_EQ(form.totaleGiorni, step.totaleGiorni);
    }
}

// Through the month refresh, a rejected chosen day keeps the weekday of the 1st of a regular
// month; the reform month and year 0 accept no 1st and keep what was there.
TEST_F(Calendar, RefreshLeavesTheWeekdayOfTheFirstWhenTheChosenDayIsRejected) {
    const Step steps[] = {
        {2008, 3, 5, 3},                      // Wednesday 5 March 2008
        {2008, 4, 31, 2},                     // April 2008 begins on a Tuesday
        {1582, 10, 10, 2},                    // reform month: kept
        {0, 3, 5, 2},                         // year 0: kept
        {1582, 10, 15, 5},                    // Friday
        {1582, 10, 0, 5},  {2003, 2, 29, 6},  // February 2003 begins on a Saturday
        {1992, 3, 0, 0},                      // March 1992 begins on a Sunday
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.day) + "/" + std::to_string(step.month) + "/" +
                     std::to_string(step.year));
        test::writeDateCaptions(form, step.year, step.month, step.day);
        form.CalendarioMese_();
        EXPECT_EQ(form.totaleGiorni, step.totaleGiorni);
    }
}

// ---------------------------------------------------------------------------------------
// The classification of the chosen year, as left after a call.

struct Classification {
    const char* name;
    int year, month, day;
    int giorniAnno;
    int correzione;
};

class ChosenYear : public Calendar, public ::testing::WithParamInterface<Classification> {};

TEST_P(ChosenYear, IsClassifiedAfterTheCall) {
    const Classification& c = GetParam();
    // Leave the opposite classification behind first, so that nothing stale can pass.
    const int decoyYear =
        c.correzione == 5 ? (c.giorniAnno == 366 ? 2001 : 2000) : (c.giorniAnno == 366 ? 1 : 4);
    judge(decoyYear, 6, 1);
    ASSERT_NE(form.giorniAnno, c.giorniAnno);
    ASSERT_NE(form.correzione, c.correzione);

    judge(c.year, c.month, c.day);
    EXPECT_EQ(form.annoEsaminato, c.year);
    EXPECT_EQ(form.giorniAnno, c.giorniAnno);
    EXPECT_EQ(form.correzione, c.correzione);
    EXPECT_EQ(form.notaBisestile, c.giorniAnno == 366 ? kLeapYearNote : "");
    EXPECT_EQ(form.notaCalendario, c.correzione == 5 ? kJulianNote : kGregorianNote);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dates, ChosenYear,
    ::testing::Values(Classification{"Jan1Year1", 1, 1, 1, 365, 5},
                      Classification{"Year0IsAJulianLeapYear", 0, 5, 15, 366, 5},
                      Classification{"Feb29Of1500", 1500, 2, 29, 366, 5},
                      Classification{"Jan1Of1580", 1580, 1, 1, 366, 5},
                      Classification{"Jan1Of1582", 1582, 1, 1, 365, 5},
                      Classification{"Sep31Of1582Rejected", 1582, 9, 31, 365, 5},
                      Classification{"Oct0Of1582Rejected", 1582, 10, 0, 365, 5},
                      Classification{"Oct4Of1582", 1582, 10, 4, 365, 5},
                      Classification{"Oct5Of1582Rejected", 1582, 10, 5, 365, -5},
                      Classification{"Oct14Of1582Rejected", 1582, 10, 14, 365, -5},
                      Classification{"Oct15Of1582", 1582, 10, 15, 365, -5},
                      Classification{"Oct39Of1582Rejected", 1582, 10, 39, 365, -5},
                      Classification{"Nov1Of1582", 1582, 11, 1, 365, -5},
                      Classification{"Jan1Of1584", 1584, 1, 1, 366, -5},
                      Classification{"Jan1Of1600", 1600, 1, 1, 366, -5},
                      Classification{"Jan1Of1700", 1700, 1, 1, 365, -5},
                      Classification{"Feb29Of1900Rejected", 1900, 2, 29, 365, -5},
                      Classification{"Feb30Of2000Rejected", 2000, 2, 30, 366, -5},
                      Classification{"Dec31Of9999", 9999, 12, 31, 365, -5}),
    test::ByCaseName{});
// clang-format on

// ---------------------------------------------------------------------------------------
// The classification of one year by TipoAnno_, with the chosen month and day it reads.

struct YearCase {
    const char* name;
    int annoEsaminato, numeroMese, giorno;
    int giorniAnno;
    int correzione;
};

class TipoAnno : public Calendar, public ::testing::WithParamInterface<YearCase> {};

TEST_P(TipoAnno, ClassifiesTheYear) {
    const YearCase& c = GetParam();
    form.annoEsaminato = c.annoEsaminato;
    form.numeroMese = c.numeroMese;
    form.giorno = c.giorno;
    form.giorniAnno = 0;
    form.correzione = 0;
    form.TipoAnno_();
    EXPECT_EQ(form.giorniAnno, c.giorniAnno);
    EXPECT_EQ(form.correzione, c.correzione);
    // It only classifies.
    EXPECT_EQ(form.annoEsaminato, c.annoEsaminato);
    EXPECT_EQ(form.numeroMese, c.numeroMese);
    EXPECT_EQ(form.giorno, c.giorno);
    EXPECT_EQ(form.risultato.caption, "");
    EXPECT_EQ(form.Label1.caption, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Years, TipoAnno,
    ::testing::Values(YearCase{"Year0", 0, 1, 1, 366, 5}, YearCase{"Year4", 4, 1, 1, 366, 5},
                      YearCase{"Year1500", 1500, 1, 1, 366, 5},
                      YearCase{"Year1500WithAGregorianChosenDay", 1500, 10, 15, 366, 5},
                      YearCase{"Year1581", 1581, 12, 31, 365, 5},
                      YearCase{"Year1582InSeptember", 1582, 9, 30, 365, 5},
                      YearCase{"Year1582OnOctober0", 1582, 10, 0, 365, 5},
                      YearCase{"Year1582OnOctober4", 1582, 10, 4, 365, 5},
                      YearCase{"Year1582OnOctober5", 1582, 10, 5, 365, -5},
                      YearCase{"Year1582OnOctober15", 1582, 10, 15, 365, -5},
                      YearCase{"Year1582OnOctober39", 1582, 10, 39, 365, -5},
                      YearCase{"Year1582InNovember", 1582, 11, 1, 365, -5},
                      YearCase{"Year1583", 1583, 1, 1, 365, -5}, YearCase{"Year1584", 1584, 1, 1, 366, -5},
                      YearCase{"Year1600", 1600, 1, 1, 366, -5}, YearCase{"Year1700", 1700, 1, 1, 365, -5},
                      YearCase{"Year1900", 1900, 1, 1, 365, -5}, YearCase{"Year2000", 2000, 1, 1, 366, -5},
                      YearCase{"Year2000WithAJulianChosenDay", 2000, 10, 4, 366, -5},
                      YearCase{"Year2008", 2008, 1, 1, 366, -5}, YearCase{"Year9999", 9999, 12, 31, 365, -5}),
    test::ByCaseName{});
// clang-format on

}  // namespace
}  // namespace ra3
