// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Start-up, the return to today, the spinners and the month stepping.

#include <string_view>

#include "core/CalendarFacts.h"
#include "core/Conversions.h"
#include "core/Form1.h"

namespace ra3 {
namespace {

using calendar::kFirstYear;
using calendar::kLastYear;

// A clock outside the calendar's years gives the nearest day of the range instead, and the
// user is told, so that the calendar opens and stays usable whatever the system date.
struct RangeEnd {
    CalendarDate day;
    std::string_view text;
};
constexpr std::string_view kSystemDateTitle = "Data di sistema";
constexpr RangeEnd kBeforeFirstDay{
    {kFirstYear, 1, 1},
    "La data di sistema è fuori dagli anni 1–9999.\nSi mostra il giorno più vicino: 1 gennaio 1."};
constexpr RangeEnd kAfterLastDay{{kLastYear, 12, 31},
                                 "La data di sistema è fuori dagli anni 1–9999.\nSi mostra il "
                                 "giorno più vicino: 31 dicembre 9999."};

// nullptr for a date within the years 1 to 9999.
constexpr const RangeEnd* rangeEndNearest(const CalendarDate& date) {
    if (date.year < kFirstYear) return &kBeforeFirstDay;
    if (date.year > kLastYear) return &kAfterLastDay;
    return nullptr;
}

struct MonthStep {
    int step;
    long monthWrap;               // value reached by the step that means "carry into the year"
    std::string_view monthReset;  // caption set instead
    int yearWrap;                 // year reached that wraps round the range
    int yearReset;
};
constexpr MonthStep kNextMonth{+1, 13, "1", kLastYear + 1, kFirstYear};
constexpr MonthStep kPreviousMonth{-1, 0, "12", kFirstYear - 1, kLastYear};

}  // namespace

// --- Start-up and return to today ---

void Form1::goToToday() {
    const CalendarDate clockDate = clock_.today();  // read once
    const RangeEnd* const rangeEnd = rangeEndNearest(clockDate);
    const CalendarDate today = rangeEnd ? rangeEnd->day : clockDate;
    writeYear(today.year);
    NMese.caption = numberToText(today.month);
    MeseAParola_();
    // A day from 1 to 9 keeps its leading zero in g1.
    g1.caption = numberToText(today.day / 10);
    g2.caption = numberToText(today.day % 10);
    CalendarioMese_();
    if (rangeEnd) desktop_.showInfoBox(kSystemDateTitle, rangeEnd->text);
}

void Form1::Form_Load() { goToToday(); }
void Form1::Command1_Click() { goToToday(); }

// --- Spinners: each steps one caption and wraps it inside its range, without carry ---

void Form1::stepDigit(DisplayElement& digit, int step, long wrapValue, std::string_view resetText) {
    digit.caption = numberToText(strictWholeNumber(digit.caption) + step);
    if (strictWholeNumber(digit.caption) == wrapValue) digit.caption = std::string(resetText);
}

void Form1::stepMonthNumber(int step, long wrapValue, std::string_view resetText) {
    stepDigit(NMese, step, wrapValue, resetText);
    MeseAParola_();
    CalendarioMese_();
}

void Form1::stepDayDigit(DisplayElement& digit, int step, long wrapValue,
                         std::string_view resetText) {
    stepDigit(digit, step, wrapValue, resetText);
    CalendarioMese_();  // the title does not depend on the day
}

// A year digit never changes the month: the title is refreshed, the month word is not.
void Form1::stepYearDigit(DisplayElement& digit, int step) {
    if (step > 0) {
        stepDigit(digit, +1, 10, "0");
    } else {
        stepDigit(digit, -1, -1, "9");
    }
    refreshGridTitle();
    CalendarioMese_();
}

void Form1::Command7_Click() { stepDayDigit(g1, +1, 4, "0"); }
void Form1::Command5_Click() { stepDayDigit(g1, -1, -1, "3"); }
void Form1::Command6_Click() { stepDayDigit(g2, +1, 10, "0"); }
void Form1::Command4_Click() { stepDayDigit(g2, -1, -1, "9"); }
void Form1::Command2_Click() { stepMonthNumber(+1, 13, "1"); }
void Form1::Command3_Click() { stepMonthNumber(-1, 0, "12"); }
void Form1::a1sopra_Click() { stepYearDigit(a1, +1); }
void Form1::a2sopra_Click() { stepYearDigit(a2, +1); }
void Form1::a3sopra_Click() { stepYearDigit(a3, +1); }
void Form1::a4sopra_Click() { stepYearDigit(a4, +1); }
void Form1::a1sotto_Click() { stepYearDigit(a1, -1); }
void Form1::a2sotto_Click() { stepYearDigit(a2, -1); }
void Form1::a3sotto_Click() { stepYearDigit(a3, -1); }
void Form1::a4sotto_Click() { stepYearDigit(a4, -1); }

// The month display switches between number and word; nothing is recomputed.
void Form1::NMese_Click() {
    NMese.visible = false;
    meseparola.visible = true;
}

void Form1::meseparola_Click() {
    NMese.visible = true;
    meseparola.visible = false;
}

// --- Month stepping: carries into the year and wraps between 9999 and 1 ---

void Form1::stepMonthWithCarry(int direction) {
    const MonthStep& row = direction > 0 ? kNextMonth : kPreviousMonth;
    NMese.caption = numberToText(lenientNumber(NMese.caption) + row.step);
    if (strictWholeNumber(NMese.caption) == row.monthWrap) {
        NMese.caption = row.monthReset;
        // anno is the year of the digits, as the refresh that ended the last event left it.
        anno += row.step;
        if (anno == row.yearWrap) anno = row.yearReset;
        writeYear(anno);
    }
    MeseAParola_();
    CalendarioMese_();
}

void Form1::Command8_Click() { stepMonthWithCarry(+1); }
void Form1::Command9_Click() { stepMonthWithCarry(-1); }

}  // namespace ra3
