// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The month word, the title of the month grid and the grid of day cells.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/CalendarFacts.h"
#include "core/Conversions.h"
#include "core/Form1.h"

namespace ra3 {
namespace {

constexpr std::array<std::string_view, 12> kMonthWords{
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

using calendar::kDaysDropped;
using calendar::kReformMonth;
using calendar::kReformYear;
constexpr int kLastReformCell = 21;

void showEmpty(DisplayElement& cell) {
    cell.caption.clear();
    cell.backStyle = BackStyle::transparent;
    cell.foreColour = SystemColour::buttonText;
}

void showDay(DisplayElement& cell) {
    cell.backStyle = BackStyle::transparent;
    cell.foreColour = SystemColour::buttonText;
}

void showChosenDay(DisplayElement& cell) {
    cell.backStyle = BackStyle::opaque;
    cell.foreColour = SystemColour::highlight3D;
}

std::string toUpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

long Form1::yearOfDigits() const { return lenientNumber(joinedYearDigits()); }

long Form1::chosenDay() const { return lenientNumber(g1.caption + g2.caption); }

void Form1::MeseAParola_() {
    const std::optional<double> month = strictNumber(NMese.caption);
    if (!month) throw StrictConversionError(NMese.caption);
    // A number that names no month (0, 13, 1.5) leaves the word as it was.
    for (std::size_t n = 1; n <= kMonthWords.size(); ++n) {
        if (*month == static_cast<double>(n)) meseparola.caption = kMonthWords[n - 1];
    }
    refreshGridTitle();
}

void Form1::refreshGridTitle() {
    // The title always shows the word, and the year without its leading zeros.
    std::string title = " ";
    title += meseparola.caption;
    title += ' ';
    title += numberToText(yearOfDigits());
    Label2[kGridTitle].caption = toUpperAscii(std::move(title));
}

void Form1::CalendarioMese_() {
    numeroMese = static_cast<int>(lenientNumber(NMese.caption));
    anno = static_cast<int>(yearOfDigits());
    Picture5.visible = anno != 0;
    if (anno == kReformYear && numeroMese == kReformMonth) {
        layOutReformMonth();
    } else {
        layOutRegularMonth();
    }
    giorno = static_cast<int>(chosenDay());
    CalcoloGiornoDellaSettimana_();
}

void Form1::layOutRegularMonth() {
    // The weekday of the 1st gives the start cell: Monday cell 1 ... Sunday (0) cell 7. A
    // rejected 1st (year 0) leaves totaleGiorni as it was; the grid is hidden then.
    giorno = 1;
    CalcoloGiornoDellaSettimana_();
    const int startCell = totaleGiorni % 7 == 0 ? 7 : totaleGiorni % 7;  // [1, 7]
    const int length = calendar::monthLength(numeroMese, giorniAnno);    // [0, 31]
    const long chosen = chosenDay();
    int dayCell = startCell;
    for (int c = kFirstDayCell; c <= kLastDayCell; ++c) {
        DisplayElement& cell = Label2[static_cast<std::size_t>(c)];
        if (c != dayCell || giorno > length) {
            showEmpty(cell);
        } else {
            cell.caption = numberToText(giorno);
            chosen == giorno ? showChosenDay(cell) : showDay(cell);
        }
        if (c == dayCell) {
            ++giorno;
            ++dayCell;
        }
    }
}

void Form1::layOutReformMonth() {
    // Monday 1 to Thursday 4, then Friday 15 to 31 in cells 5 to 21.
    giorno = static_cast<int>(chosenDay());
    for (int c = kFirstDayCell; c <= kLastDayCell; ++c) {
        DisplayElement& cell = Label2[static_cast<std::size_t>(c)];
        if (c > kLastReformCell) {
            showEmpty(cell);
        } else {
            cell.caption = numberToText(c <= 4 ? c : c + kDaysDropped);
            showDay(cell);
        }
    }
    if (giorno >= 1 && giorno <= 4) showChosenDay(Label2[static_cast<std::size_t>(giorno)]);
    if (giorno > 14 && giorno <= 31)
        showChosenDay(Label2[static_cast<std::size_t>(giorno - kDaysDropped)]);
}

}  // namespace ra3
