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
#include "view/MonthGrid.h"

namespace ra3 {
namespace {

constexpr std::array<std::string_view, 12> kMonthWords{
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

using calendar::kReformMonth;
using calendar::kReformYear;

static_assert(grid::kFirstCell == Form1::kFirstDayCell && grid::kLastCell == Form1::kLastDayCell);

// An empty cell and a day look alike but for the caption: transparent, in button text. The
// chosen day is opaque, in its back colour highlight, with its number in 3-D highlight.
struct CellLook {
    BackStyle backStyle;
    SystemColour foreColour;
};
constexpr CellLook kPlainCell{BackStyle::transparent, SystemColour::buttonText};
constexpr CellLook kChosenDayCell{BackStyle::opaque, SystemColour::highlight3D};

// Every day cell, each with the day that `dayInCell` gives it, and the chosen day marked. All
// three properties of every cell are written, so nothing of an earlier month stays.
template <class DayInCell>
void writeDayCells(std::array<DisplayElement, Form1::kLabel2Count>& label2, DayInCell dayInCell,
                   long chosen) {
    for (int c = grid::kFirstCell; c <= grid::kLastCell; ++c) {
        DisplayElement& cell = label2[static_cast<std::size_t>(c)];
        const int day = dayInCell(c);
        const bool empty = day == grid::kNoDay;
        const CellLook& look = !empty && day == chosen ? kChosenDayCell : kPlainCell;
        cell.caption = empty ? std::string() : numberToText(day);
        cell.backStyle = look.backStyle;
        cell.foreColour = look.foreColour;
    }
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
    const long chosen = chosenDay();
    if (anno == kReformYear && numeroMese == kReformMonth) {
        writeDayCells(Label2, grid::dayInReformCell, chosen);
    } else {
        // The weekday of the 1st gives its cell. A rejected 1st (year 0) leaves totaleGiorni as
        // it was, and the hidden grid is numbered from that.
        giorno = 1;
        CalcoloGiornoDellaSettimana_();
        const int first = grid::firstCell(totaleGiorni);
        const int length = calendar::monthLength(numeroMese, giorniAnno);  // [0, 31]
        writeDayCells(
            Label2,
            [first, length](int cell) { return grid::dayInRegularCell(cell, first, length); },
            chosen);
    }
    giorno = static_cast<int>(chosen);
    CalcoloGiornoDellaSettimana_();
}

}  // namespace ra3
