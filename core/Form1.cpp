// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include <string>

#include "core/Conversions.h"

namespace ra3 {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayHeaders{"L", "M", "M", "G", "V", "S", "D"};

}  // namespace

Form1::Form1(const Clock& clock, Desktop& desktop) : clock_(clock), desktop_(desktop) {
    NMese.visible = false;
    risultato.foreColour = kBlue;
    for (std::size_t i = 0; i <= kLastDayCell; ++i) Label2[i].caption = "00";
    Label2[kGridTitle].foreColour = SystemColour::highlight3D;
    for (std::size_t c = 0; c < kWeekdayHeaders.size(); ++c) {
        DisplayElement& header = Label2[kFirstWeekdayHeader + c];
        header.caption = kWeekdayHeaders[c];
        header.backStyle = BackStyle::transparent;
    }
}

std::string Form1::joinedYearDigits() const {
    std::string digits;
    for (DisplayElement Form1::*digit : kYearDigits) digits += (this->*digit).caption;
    return digits;
}

void Form1::writeYear(int year) {
    // Thousands first: each digit is the year divided by its place, modulo 10.
    int place = 1000;
    for (DisplayElement Form1::*digit : kYearDigits) {
        (this->*digit).caption = numberToText(year / place % 10);
        place /= 10;
    }
}

}  // namespace ra3
