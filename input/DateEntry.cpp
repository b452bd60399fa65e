// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Start-up, the return to today, the spinners and the month stepping.

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "core/Conversions.h"
#include "core/Form1.h"

namespace ra3 {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Today as the ten-character text "MM-DD-YYYY": the month in characters 1-2, the day in 4-5
// and the year in 7-10, each with leading zeros.
std::string dateText(const CalendarDate& date) {
    if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 31) {
        throw std::out_of_range("the clock gave a date outside 1 January 1 to 31 December 9999");
    }
    char text[11];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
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

// The year as four characters with leading zeros ("0001", "0999", "2008").
std::string fourDigitYear(int year) {
    const std::string digits = numberToText(year);
    std::string text(digits.size() < 4 ? 4 - digits.size() : 0, '0');
    text += digits;
    return text;
}

}  // namespace

// --- Start-up and return to today ---

void Form1::goToToday() {
    const std::string today = dateText(clock_.today());  // read once
    a1.caption = today.substr(6, 1);
    a2.caption = today.substr(7, 1);
    a3.caption = today.substr(8, 1);
    a4.caption = today.substr(9, 1);
    NMese.caption = numberToText(lenientNumber(today.substr(0, 2)));
    MeseAParola_();
    g1.caption = today.substr(3, 1);
    g2.caption = today.substr(4, 1);
    CalendarioMese_();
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
        const std::string year = fourDigitYear(anno);
        a1.caption = year.substr(0, 1);
        a2.caption = year.substr(1, 1);
        a3.caption = year.substr(2, 1);
        a4.caption = year.substr(3, 1);
    }
    MeseAParola_();
    CalendarioMese_();
}

void Form1::Command8_Click() { stepMonthWithCarry(+1); }
void Form1::Command9_Click() { stepMonthWithCarry(-1); }

}  // namespace ra3
