// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/IcuOracle.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <stdexcept>
#include <string>

namespace ra3::test {

// Judges dates with one ICU calendar and turns its answers into a verdict for every day number 0
// to 39 of a month. month() looks in the cache and falls back on judgeMonth(), which puts each day
// up to monthLength() to probe(), then fills in day 0 and the days past the end itself. probe()
// and monthLength() overwrite the fields of the same calendar, so each clears them first. A failed
// ICU status becomes a std::runtime_error in check().
struct IcuOracle::Icu {
    std::unique_ptr<icu::GregorianCalendar> calendar;
    UDate changeOver = 0;

    static void check(UErrorCode status, const char* what) {
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("ICU: ") + what + ": " + u_errorName(status));
        }
    }

    struct Probe {
        bool exists = false;  // ICU's normalisation left year, month and day as they were set
        bool julian = false;
        int weekday = -1;
    };

    // One day as ICU sees it. Lenient mode lets ICU take any day number and normalise it;
    // a day that the calendar does not have comes back as another date.
    Probe probe(int year, int month, int day) {
        // ICU calls do nothing once status holds a failure, so one check after the last get()
        // covers them all.
        UErrorCode status = U_ZERO_ERROR;
        calendar->clear();
        calendar->set(UCAL_ERA, icu::GregorianCalendar::AD);
        calendar->set(UCAL_YEAR, year);
        calendar->set(UCAL_MONTH, month - 1);
        calendar->set(UCAL_DATE, day);
        const UDate time = calendar->getTime(status);
        const int era = calendar->get(UCAL_ERA, status);
        const int normalisedYear = calendar->get(UCAL_YEAR, status);
        const int normalisedMonth = calendar->get(UCAL_MONTH, status) + 1;
        const int normalisedDay = calendar->get(UCAL_DATE, status);
        const int dayOfWeek = calendar->get(UCAL_DAY_OF_WEEK, status);
        check(status, "reading a date");
        Probe result;
        // 30 February 2007 comes back as 2 March, so month and day differ and exists is false.
        result.exists = era == icu::GregorianCalendar::AD && normalisedYear == year &&
                        normalisedMonth == month && normalisedDay == day;
        // The cleared time fields make this midnight GMT, the moment the change-over takes effect,
        // so 15 October 1582 itself is not Julian.
        result.julian = time < changeOver;
        // ICU numbers Sunday 1, so this gives 0 to 6. For a day that does not exist it is the
        // weekday of the date ICU moved to, and judgeMonth() ignores it.
        result.weekday = dayOfWeek - UCAL_SUNDAY;
        return result;
    }

    int monthLength(int year, int month) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->clear();
        calendar->set(UCAL_ERA, icu::GregorianCalendar::AD);
        calendar->set(year, month - 1, 1);
        const int length = calendar->getActualMaximum(UCAL_DAY_OF_MONTH, status);
        check(status, "month length");
        return length;
    }
};

// The calendar adopts the cloned zone and deletes it. Lenient mode must be on before the first
// probe().
IcuOracle::IcuOracle() : icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    // GMT, so that no zone offset or daylight saving moves a date.
    icu_->calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                              icu::Locale::getRoot(), status);
    Icu::check(status, "creating the calendar");
    icu_->calendar->setLenient(true);
    icu_->changeOver = icu_->calendar->getGregorianChange();
}

// Defined here because unique_ptr can delete an Icu only where the type is complete.
IcuOracle::~IcuOracle() = default;

MonthJudgement IcuOracle::judgeMonth(int year, int month) {
    if (year < 0 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("no such month for the oracle");
    }
    MonthJudgement result;
    result.year = year;
    result.month = month;
    if (year == 0) {
        // ICU would take year 0 for 1 B.C.; the calendar shown has no year 0 at all.
        for (DayJudgement& day : result.byDay) day.verdict = Verdict::yearZero;
        return result;
    }

    result.length = icu_->monthLength(year, month);
    const bool leap = icu_->calendar->isLeapYear(year);
    bool firstJulian = false;
    bool lastJulian = false;
    for (int d = 1; d <= result.length; ++d) {
        const Icu::Probe probe = icu_->probe(year, month, d);
        DayJudgement& day = result.byDay.at(static_cast<std::size_t>(d));
        day.leapYear = leap;
        day.monthLength = result.length;
        if (probe.exists) {
            day.verdict = Verdict::accepted;
            day.julian = probe.julian;
            day.weekday = probe.weekday;
            if (result.days.empty()) {
                firstJulian = probe.julian;
                result.firstWeekday = probe.weekday;
            }
            lastJulian = probe.julian;
            result.days.push_back(d);
        } else {
            day.verdict = Verdict::droppedAtChangeOver;
        }
    }
    // firstWeekday and firstJulian were taken from the first day that exists; this makes sure that
    // day is the 1st.
    if (result.days.empty() || result.days.front() != 1) {
        throw std::logic_error("ICU gave a month without its first day");
    }

    DayJudgement& zero = result.byDay.front();
    zero.verdict = Verdict::dayZero;
    zero.julian = firstJulian;
    zero.leapYear = leap;
    zero.monthLength = result.length;
    // In October 1582 these days count as Gregorian, like the 31st, while day 0 counts as Julian,
    // like the 1st. weekday stays -1 for both kinds.
    for (int d = result.length + 1; d <= MonthJudgement::kLastDay; ++d) {
        DayJudgement& day = result.byDay.at(static_cast<std::size_t>(d));
        day.verdict = Verdict::beyondMonthLength;
        day.julian = lastJulian;
        day.leapYear = leap;
        day.monthLength = result.length;
    }
    return result;
}

bool IcuOracle::leapYear(int year) { return icu_->calendar->isLeapYear(year); }

const MonthJudgement& IcuOracle::month(int year, int month) {
    // October 1582 gets key 158210; months 1 to 12 keep the keys of different years apart. If
    // judgeMonth() throws, nothing is stored. Later insertions do not move stored months, so the
    // returned reference lasts as long as the oracle.
    const int key = year * 100 + month;
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.emplace(key, judgeMonth(year, month)).first;
    return found->second;
}

}  // namespace ra3::test
