// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Judging the chosen date and naming its weekday. The calendar's facts, the count of days and
// the verdict on a date are in core/CalendarFacts.h; this file writes what the window shows.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/CalendarFacts.h"
#include "core/Form1.h"

namespace ra3 {
namespace {

using calendar::Verdict;

constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};

// What risultato (in red) and Label1 show for each verdict but the first.
struct Rejection {
    std::string_view headline;
    bool notesFirst;          // Label1 starts with the calendar and leap-year notes
    std::string_view reason;  // then this,
    bool lengthFollows;       // and the month's length with " giorni"
};

constexpr std::string_view kNoDay = "Giorno inesistente";
constexpr std::string_view kNoYearText =
    "L'anno zero nel calendario non esiste.\nSi passa  dall' 1 A.C   all' 1 D.C.";
constexpr std::string_view kReformText =
    "Giorno abolito dalla riforma giuliana. Si  passa   direttamente  dal  giorno 4/10/1582  "
    "al giorno   15/10/1582";

// Indexed by the verdict.
// clang-format off
constexpr std::array<Rejection, 5> kRejections{{
    /* accepted */        {},
    /* yearZero */        {"Anno inesistente", false, kNoYearText,                   false},
    /* dayZero */         {kNoDay,             true,  "Il giorno zero non esiste",   false},
    /* pastMonthEnd */    {kNoDay,             true,  "Il mese corrente è di ",      true},
    /* droppedByReform */ {kNoDay,             false, kReformText,                   false},
}};
// clang-format on
static_assert(static_cast<std::size_t>(Verdict::droppedByReform) + 1 == kRejections.size());

}  // namespace

void Form1::TipoAnno_() {
    const bool julian = calendar::isJulian(annoEsaminato, numeroMese, giorno);
    giorniAnno = calendar::daysInYear(annoEsaminato, julian);
    correzione = julian ? calendar::kJulianCorrection : calendar::kGregorianCorrection;
}

void Form1::CalcoloGiornoDellaSettimana_() {
    risultato.foreColour = kBlue;
    annoEsaminato = anno;
    TipoAnno_();
    notaBisestile = giorniAnno == calendar::kLeapYearDays ? "Anno bisestile\n" : "";
    notaCalendario = correzione == calendar::kJulianCorrection ? "Calendario Giuliano\n"
                                                               : "Calendario Gregoriano\n";

    const Verdict verdict = calendar::judge(anno, numeroMese, giorno, giorniAnno);
    if (verdict != Verdict::accepted) {
        const Rejection& rejection = kRejections[static_cast<std::size_t>(verdict)];
        std::string label = rejection.notesFirst ? notaCalendario + notaBisestile : std::string();
        label += rejection.reason;
        if (rejection.lengthFollows) {
            label += std::to_string(calendar::monthLength(numeroMese, giorniAnno)) + " giorni";
        }
        risultato.foreColour = kRed;
        risultato.caption = rejection.headline;
        Label1.caption = std::move(label);
        return;  // totaleGiorni keeps the weekday of the last accepted date
    }

    // The closed form of the count classifies no earlier year, so annoEsaminato, giorniAnno
    // and correzione still describe the chosen year as seen from the chosen month and day.
    totaleGiorni =
        calendar::weekday(calendar::dayNumber(anno, numeroMese, giorno, giorniAnno), correzione);

    risultato.caption = kWeekdayNames[static_cast<std::size_t>(totaleGiorni)];
    Label1.caption = notaCalendario + notaBisestile;
}

}  // namespace ra3
