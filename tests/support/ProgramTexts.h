// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The texts the calendar shows, typed out once for all tests, and what the window should
// show for a date as the ICU oracle judges it.
#pragma once

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/DisplayElement.h"
#include "tests/support/IcuOracle.h"

namespace ra3::test {

// The texts alone, for `using namespace test::texts` in the tables of a test.
inline namespace texts {

inline constexpr std::string_view kDomenica = "Domenica";
inline constexpr std::string_view kLunedi = "Lunedì";
inline constexpr std::string_view kMartedi = "Martedì";
inline constexpr std::string_view kMercoledi = "Mercoledì";
inline constexpr std::string_view kGiovedi = "Giovedì";
inline constexpr std::string_view kVenerdi = "Venerdì";
inline constexpr std::string_view kSabato = "Sabato";
// By weekday number, 0 Sunday to 6 Saturday.
inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    kDomenica, kLunedi, kMartedi, kMercoledi, kGiovedi, kVenerdi, kSabato};

// The captions of the weekday headers Label2(38) to Label2(44), Monday first.
inline constexpr std::array<std::string_view, 7> kWeekdayHeaders{"L", "M", "M", "G", "V", "S", "D"};

inline constexpr std::array<std::string_view, 12> kMonthWords{
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

inline constexpr std::string_view kJulianNote = "Calendario Giuliano\n";
inline constexpr std::string_view kGregorianNote = "Calendario Gregoriano\n";
inline constexpr std::string_view kLeapYearNote = "Anno bisestile\n";
inline constexpr std::string_view kNoYearHeadline = "Anno inesistente";
inline constexpr std::string_view kNoDayHeadline = "Giorno inesistente";
inline constexpr std::string_view kNoYearText =
    "L'anno zero nel calendario non esiste.\nSi passa  dall' 1 A.C   all' 1 D.C.";
inline constexpr std::string_view kDayZeroReason = "Il giorno zero non esiste";
inline constexpr std::string_view kReformText =
    "Giorno abolito dalla riforma giuliana. Si  passa   direttamente  dal  giorno 4/10/1582  al "
    "giorno   15/10/1582";

// The box that tells the user the system date lies outside the calendar's years.
inline constexpr std::string_view kSystemDateTitle = "Data di sistema";
inline constexpr std::string_view kBeforeFirstDayText =
    "La data di sistema è fuori dagli anni 1–9999.\nSi mostra il giorno più vicino: 1 gennaio 1.";
inline constexpr std::string_view kAfterLastDayText =
    "La data di sistema è fuori dagli anni 1–9999.\nSi mostra il giorno più vicino: 31 dicembre "
    "9999.";

}  // namespace texts

// An information box of the menu commands.
struct InfoBoxText {
    std::string item;  // the menu item that shows it: "calgul", "versione", ...
    std::string title;
    std::string text;  // its lines, joined by line feeds
};

inline void PrintTo(const InfoBoxText& box, std::ostream* out) { *out << box.item; }

// The five information boxes in menu order, the author box with this build's settings
// (RA3_AUTHOR_LINE, RA3_DOWNLOAD_URL, RA3_EMAIL).
const std::vector<InfoBoxText>& menuBoxTexts();

// "Il mese corrente è di 31 giorni"
std::string monthLengthReason(int length);

// The texts joined in order: joined({kGregorianNote, kLeapYearNote}).
std::string joined(std::initializer_list<std::string_view> texts);

// month 1 to 12
std::string_view monthWord(int month);

// The grid title of a month and year: a blank, the month word in capitals, a blank and the
// year without leading zeros (" MARZO 1").
std::string gridTitle(int month, int year);

// What risultato and Label1 show for a judged date.
struct ExpectedResult {
    std::string headline;  // caption of risultato
    Colour colour;         // fore colour of risultato
    std::string notes;     // caption of Label1
};
ExpectedResult expectedResult(const DayJudgement& judgement);

// The day cells 1 to 37 of a month as the oracle lays it out: the days that exist, in order,
// from the column of the weekday of the 1st, Monday first. Index 0 is unused.
struct ExpectedGrid {
    std::array<std::string, 38> captions{};
    int markedCell = 0;  // 0: no cell marked
};
ExpectedGrid expectedGrid(const MonthJudgement& month, int chosenDay);

}  // namespace ra3::test
