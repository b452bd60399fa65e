// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Helpers for looking at the window model in tests: readable names of colours and elements,
// a copy of the whole form to compare before and after an event, writing a date into the
// date captions, and checks of the result labels and the month grid.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DisplayElement.h"
#include "core/Form1.h"
#include "tests/support/Date.h"
#include "tests/support/Elements.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
// For GoogleTest's messages.
void PrintTo(const DisplayElement& element, std::ostream* out);
}  // namespace ra3

namespace ra3::test {

std::string colourName(const Colour& colour);
std::string backStyleName(BackStyle style);
std::string describe(const DisplayElement& element);
std::string printable(std::string_view text);  // line feeds shown as \n

// Every display element and every date-state variable of a form, copied.
class FormSnapshot {
  public:
    explicit FormSnapshot(const Form1& form);

    // The element of one of elementNames().
    const DisplayElement& element(std::string_view name) const;

    // What differs, as "a1.caption", "NMese.visible", "Label2_5.backStyle", "totaleGiorni", ...
    std::vector<std::string> differencesFrom(const FormSnapshot& other) const;
    friend bool operator==(const FormSnapshot&, const FormSnapshot&) = default;

  private:
    std::array<DisplayElement, kElementCount> elements_;
    std::array<int, 7> numbers_{};  // anno, numeroMese, giorno, annoEsaminato, giorniAnno,
                                    // correzione, totaleGiorni
    std::string notaBisestile_;
    std::string notaCalendario_;
};

// Writes the date captions as the handlers leave them: four year digits with leading zeros,
// the month number without one, two day digits. year 0 to 9999, day 0 to 39.
void writeDateCaptions(Form1& form, int year, int month, int day);

// Writes the date captions and runs the refresh chain that ends every change of the date.
void showDate(Form1& form, int year, int month, int day);

// The captions of the date elements joined as "a1a2a3a4/NMese/g1g2", for messages.
std::string dateCaptions(const Form1& form);
// The same for the captions that writeDateCaptions writes.
std::string dateCaptions(int year, int month, int day);
std::string dateCaptions(const Date& date);

// What breaks the invariants of the date captions, which hold whatever the date: each year
// digit and the day's units one digit 0 to 9, the day's tens 0 to 3, the month number 1 to 12
// in decimal, exactly one month display visible, and the grid shown in every year but 0.
// "" when all of them hold.
std::string brokenCaptionInvariants(const Form1& form);

// The caption of every day cell, its back style and fore colour: only the marked cell is
// opaque in 3-D highlight, every other one transparent in button text.
::testing::AssertionResult gridShows(const Form1& form, const ExpectedGrid& expected);

// risultato's caption and fore colour and Label1's caption.
::testing::AssertionResult resultShows(const Form1& form, const ExpectedResult& expected);

// The number of day cells with the opaque back style.
int opaqueDayCells(const Form1& form);

}  // namespace ra3::test
