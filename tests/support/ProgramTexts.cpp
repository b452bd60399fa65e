// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/ProgramTexts.h"

#include <stdexcept>

namespace ra3::test {

// Builds the texts and the month grid that tests expect on the form, from the constants in the
// header and the oracle's judgements. expectedResult() turns one day's verdict into headline,
// colour and notes, and expectedGrid() lays a month's existing days out in cells.
std::string monthLengthReason(int length) {
    return "Il mese corrente è di " + std::to_string(length) + " giorni";
}

std::string joined(std::initializer_list<std::string_view> texts) {
    std::string text;
    for (std::string_view part : texts) text += part;
    return text;
}

std::string_view monthWord(int month) {
    if (month < 1 || month > 12) throw std::out_of_range("no month word");
    return kMonthWords[static_cast<std::size_t>(month - 1)];
}

std::string gridTitle(int month, int year) {
    std::string title = " ";
    // Works because the month words are plain lower-case ASCII letters.
    for (char letter : monthWord(month)) title += static_cast<char>(letter - 'a' + 'A');
    return title + " " + std::to_string(year);
}

// The notes name the calendar, then the leap year, then the reason for a refusal; year 0 and the
// dropped days show their own text alone.
ExpectedResult expectedResult(const DayJudgement& judgement) {
    std::string notes(judgement.julian ? kJulianNote : kGregorianNote);
    if (judgement.leapYear) notes += kLeapYearNote;
    const std::string noDay(kNoDayHeadline);
    switch (judgement.verdict) {
        case Verdict::accepted:
            return {std::string(kWeekdayNames.at(static_cast<std::size_t>(judgement.weekday))),
                    kBlue, notes};
        case Verdict::yearZero:
            return {std::string(kNoYearHeadline), kRed, std::string(kNoYearText)};
        case Verdict::dayZero: return {noDay, kRed, notes + std::string(kDayZeroReason)};
        case Verdict::beyondMonthLength:
            return {noDay, kRed, notes + monthLengthReason(judgement.monthLength)};
        case Verdict::droppedAtChangeOver: return {noDay, kRed, std::string(kReformText)};
    }
    throw std::logic_error("unknown verdict");
}

// March 2008 begins on a Saturday (6): (6 + 6) % 7 + 1 = 6, so the 5th is in cell 10. A 31-day
// month from a Sunday fills cells 7 to 37, the last one.
ExpectedGrid expectedGrid(const MonthJudgement& month, int chosenDay) {
    ExpectedGrid grid;
    // Sunday (0) stands in column 7, Monday (1) in column 1.
    std::size_t cell = static_cast<std::size_t>((month.firstWeekday + 6) % 7 + 1);
    // Cells advance per existing day, so in October 1582 the 15th directly follows the 4th. A
    // chosen day not in the list leaves markedCell 0.
    for (int day : month.days) {
        grid.captions.at(cell) = std::to_string(day);
        if (day == chosenDay) grid.markedCell = static_cast<int>(cell);
        ++cell;
    }
    return grid;
}

}  // namespace ra3::test
