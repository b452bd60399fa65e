// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window object: every display element that the logic touches, the date state, and every
// procedure and event handler of the calendar. Plain C++; each front end (the Qt window, the
// Win32 window, the web page) only shows the elements and delivers the events.
//
// The procedures are defined beside the subsystem they belong to:
//   core/CalendarArithmetic.cpp  TipoAnno_, CalcoloGiornoDellaSettimana_
//   view/MonthView.cpp           MeseAParola_, refreshGridTitle, CalendarioMese_
//   input/DateEntry.cpp          Form_Load and the click handlers of the date entry
//   ui/MenuCommands.cpp          the handlers of the menu bar
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/CalendarFacts.h"
#include "core/Clock.h"
#include "core/Desktop.h"
#include "core/DisplayElement.h"

namespace ra3 {

class Form1 {
  public:
    static constexpr int kGridTitle = 0;  // Label2(0)
    static constexpr int kFirstDayCell = 1;
    static constexpr int kLastDayCell = 37;
    static constexpr int kFirstWeekdayHeader = 38;  // Label2(38) "L" to Label2(44) "D"
    static constexpr int kLabel2Count = 45;

    // The clock gives today's date to Form_Load and Command1_Click; the desktop serves the
    // menu commands. Both must outlive the form.
    Form1(const Clock& clock, Desktop& desktop);

    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // --- Display elements. Their captions are the only lasting copy of the date. ---
    DisplayElement a1, a2, a3, a4;  // year digits: thousands, hundreds, tens, units
    DisplayElement g1, g2;          // day digits: tens, units
    DisplayElement NMese;           // month as a number, "1" to "12"
    DisplayElement meseparola;      // month as an Italian word
    DisplayElement risultato;       // weekday name, or the headline of a rejection
    DisplayElement Label1;          // the notes
    // 0 the grid title, 1 to 37 the day cells, 38 to 44 the weekday headers.
    std::array<DisplayElement, kLabel2Count> Label2;
    DisplayElement Picture5;  // the grid container; only its visible flag is used

    // --- The sets of elements, each named once. ---
    static constexpr std::array<DisplayElement Form1::*, 4> kYearDigits{&Form1::a1, &Form1::a2,
                                                                        &Form1::a3, &Form1::a4};
    // The captions of the year digits joined, thousands first ("0005").
    std::string joinedYearDigits() const;
    // Writes `year`, 0 to 9999, into the year digits with leading zeros: 5 gives 0, 0, 0, 5.
    void writeYear(int year);

    // --- Date state. Each starts empty: 0 or "". ---
    int anno = 0;           // chosen year, 0 to 9999
    int numeroMese = 0;     // chosen month, 1 to 12
    int giorno = 0;         // chosen day 0 to 39; the 1st while the grid finds its first cell
    int annoEsaminato = 0;  // the year TipoAnno_ classifies
    int giorniAnno = 0;     // 365 or 366
    int correzione = 0;     // 5 for a Julian date, -5 for a Gregorian one
    int totaleGiorni = 0;   // weekday of the last accepted date, 0 Sunday to 6 Saturday
    std::string notaBisestile;
    std::string notaCalendario;

    // --- Calendar arithmetic. ---
    void TipoAnno_();
    void CalcoloGiornoDellaSettimana_();

    // --- Month view. ---
    void MeseAParola_();
    void refreshGridTitle();
    void CalendarioMese_();

    // --- Date entry and navigation. ---
    void Form_Load();
    void Command1_Click();  // "Ritorna al giorno corrente"
    void Command2_Click();  // month +
    void Command3_Click();  // month -
    void Command4_Click();  // g2 -
    void Command5_Click();  // g1 -
    void Command6_Click();  // g2 +
    void Command7_Click();  // g1 +
    void Command8_Click();  // ">" next month
    void Command9_Click();  // "<" previous month
    void a1sopra_Click();
    void a2sopra_Click();
    void a3sopra_Click();
    void a4sopra_Click();
    void a1sotto_Click();
    void a2sotto_Click();
    void a3sotto_Click();
    void a4sotto_Click();
    void NMese_Click();
    void meseparola_Click();

    // --- Menu commands. ---
    void calgul_Click();
    void calgreg_Click();
    void VO2_Click();
    void esci_Click();
    void versione_Click();
    void autore_Click();
    void aiuto_Click();

    // A procedure or event handler: no arguments, no result.
    using Handler = void (Form1::*)();

  private:
    void goToToday();
    void stepDigit(DisplayElement& digit, int step, long wrapValue, std::string_view resetText);
    void stepDayDigit(DisplayElement& digit, int step, long wrapValue, std::string_view resetText);
    void stepYearDigit(DisplayElement& digit, int step);
    void stepMonthNumber(int step, long wrapValue, std::string_view resetText);
    void stepMonthWithCarry(int direction);
    long chosenDay() const;
    long yearOfDigits() const;

    const Clock& clock_;
    Desktop& desktop_;
};

}  // namespace ra3
