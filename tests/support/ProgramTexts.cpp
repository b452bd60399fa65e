// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/ProgramTexts.h"

#include <stdexcept>

namespace ra3::test {

// Supplies the expected side of the window tests: the menu box texts and the result labels and
// month grid derived from the oracle's judgements. expectedResult() turns a DayJudgement into
// headline, colour and notes, while expectedGrid() lays out a MonthJudgement's days in cells.
// Neither works out a calendar rule itself, so a wrong judgement carries straight through. The box
// list is built on the first call and then shared by reference.
const std::vector<InfoBoxText>& menuBoxTexts() {
    static const std::vector<InfoBoxText> kBoxes{
        {"calgul", "Calendario giuliano",
         "Istituito da Giulio Cesare, rimasto in vigore fino al 4 ottobre 1582"},
        {"calgreg", "Calendario gregoriano",
         "Istituito da papa Gregorio XIII. Oltre a riformare il calcolo degl'anni bisestili fece "
         "seguire al 4 ottobre 1582 il 15 ottobre 1582"},
        {"versione", "Versione",
         "RA3 - Rovudedoze rivaruze\n"
         "Versione del  1994  ritrascritta nel  2003  da 16 a 32 bit e riveduta e corretta nel   "
         "2008.\n"
         "La versione RA3 deriva direttamente delle versioni VA1 del 1986 per il COMMODORE 64\n"
         "e dalla versione VO2 per ambiente DOS del 1992\n"
         "La versione DOS VO2 \u00e8 presente nella cartella del programma Windows"},
        {"autore", "Autore",
         RA3_TEST_AUTHOR_LINE "\nDownload programmi   " RA3_TEST_DOWNLOAD_URL
                              "\nE-mail: " RA3_TEST_EMAIL},
        {"aiuto", "Aiuto",
         "Questo calendario perpetuo permette di calcolare il giorno della settimana "
         "corrispondente a qualsiasi data dall' 1 gennaio 1 al 31 dicembre 9999\n"
         "Cliccando  sulla  scritta  del  mese  si  potr\u00e0  scegliere  se  visualizzare  "
         "questo  a parole o a numeri"},
    };
    return kBoxes;
}

std::string monthLengthReason(int length) {
    return "Il mese corrente è di " + std::to_string(length) + " giorni";
}

std::string joined(std::initializer_list<std::string_view> texts) {
    std::string text;
    for (std::string_view part : texts) text += part;
    return text;
}

std::string_view monthWord(int month) {
    // Checked before the subtraction, because month 0 would wrap to a huge unsigned index and the
    // array is read without a bounds check.
    if (month < 1 || month > 12) throw std::out_of_range("no month word");
    return kMonthWords[static_cast<std::size_t>(month - 1)];
}

std::string gridTitle(int month, int year) {
    std::string title = " ";
    // Shifts each letter from lower to upper case, so 'm' becomes 'M'. This holds because the
    // month words consist of plain letters a to z; an accented letter would come out wrong.
    for (char letter : monthWord(month)) title += static_cast<char>(letter - 'a' + 'A');
    return title + " " + std::to_string(year);
}

ExpectedResult expectedResult(const DayJudgement& judgement) {
    std::string notes(judgement.julian ? kJulianNote : kGregorianNote);
    if (judgement.leapYear) notes += kLeapYearNote;
    const std::string noDay(kNoDayHeadline);
    switch (judgement.verdict) {
        case Verdict::accepted:
            return {std::string(kWeekdayNames.at(static_cast<std::size_t>(judgement.weekday))),
                    kBlue, notes};
        case Verdict::yearZero:
            // The calendar and leap year notes gathered above are left out here, as they are for a
            // day dropped at the change-over.
            return {std::string(kNoYearHeadline), kRed, std::string(kNoYearText)};
        case Verdict::dayZero: return {noDay, kRed, notes + std::string(kDayZeroReason)};
        case Verdict::beyondMonthLength:
            return {noDay, kRed, notes + monthLengthReason(judgement.monthLength)};
        case Verdict::droppedAtChangeOver: return {noDay, kRed, std::string(kReformText)};
    }
    throw std::logic_error("unknown verdict");
}

ExpectedGrid expectedGrid(const MonthJudgement& month, int chosenDay) {
    ExpectedGrid grid;
    // Sunday (0) stands in column 7, Monday (1) in column 1.
    std::size_t cell = static_cast<std::size_t>((month.firstWeekday + 6) % 7 + 1);
    // Cells advance per listed day, not per day number, so a gap leaves no empty cells: in October
    // 1582 the 4th takes cell 4 and the 15th cell 5. A month of 31 days starting on Sunday runs
    // from cell 7 to 37, the last index. If chosenDay is not listed, markedCell stays 0.
    for (int day : month.days) {
        grid.captions.at(cell) = std::to_string(day);
        if (day == chosenDay) grid.markedCell = static_cast<int>(cell);
        ++cell;
    }
    return grid;
}

}  // namespace ra3::test
