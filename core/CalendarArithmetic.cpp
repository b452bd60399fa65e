// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Judging the chosen date and naming its weekday.
//
// The calendar: Julian up to 4 October 1582, reckoned back to 1 January of year 1 (a
// Saturday); Gregorian from 15 October 1582. Days are numbered from 1 January of year 1, each
// year with the length its own calendar gives it; the correction of +5 (Julian) or -5
// (Gregorian) turns that number into a weekday, and the 10 between the two corrections drops
// the ten days 5 to 14 October 1582 out of the weekday sequence.

#include <array>
#include <string>
#include <string_view>

#include "core/Form1.h"

namespace ra3 {
namespace {

constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;
constexpr int kLastJulianDay = 4;       // 4 October 1582 ...
constexpr int kFirstGregorianDay = 15;  // ... is followed by 15 October 1582
constexpr int kJulianCorrection = 5;    // makes 1 January of year 1 (day 1) a Saturday
constexpr int kGregorianCorrection = -5;

// Index 1 to 12; the month is always one of those.
constexpr std::array<int, 13> kDaysBeforeMonth{0,   0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};
// Index 1 to 12; 0 for February, whose length depends on the year.
constexpr std::array<int, 13> kFixedMonthLength{0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};

constexpr std::string_view kNoYearHeadline = "Anno inesistente";
constexpr std::string_view kNoDayHeadline = "Giorno inesistente";
constexpr std::string_view kNoYearText =
    "L'anno zero nel calendario non esiste.\nSi passa  dall' 1 A.C   all' 1 D.C.";
constexpr std::string_view kDayZeroReason = "Il giorno zero non esiste";
constexpr std::string_view kReformText =
    "Giorno abolito dalla riforma giuliana. Si  passa   direttamente  dal  giorno 4/10/1582  "
    "al giorno   15/10/1582";

constexpr int gregorianLeapYearsUpTo(int year) { return year / 4 - year / 100 + year / 400; }

std::string monthLengthReason(int length) {
    return "Il mese corrente è di " + std::to_string(length) + " giorni";
}

}  // namespace

int daysInYearsBefore(int year) {
    const int earlier = year - 1;  // the years 1 .. earlier are counted
    if (earlier <= 0) return 0;
    constexpr int kLastJulianLeapSource = kReformYear - 1;  // 1581: every fourth year leap
    int days = 365 * earlier;
    days += (earlier < kReformYear ? earlier : kLastJulianLeapSource) / 4;  // [0, 395]
    if (earlier > kReformYear) {
        // 1582 itself is common in both calendars; Gregorian leap years from 1583 on.
        days += gregorianLeapYearsUpTo(earlier) - gregorianLeapYearsUpTo(kReformYear);
    }
    return days;  // [0, 3651706]
}

void Form1::TipoAnno_() {
    giorniAnno = 365;
    // The chosen month and day decide only for 1582, and that year is common either way.
    const bool julian =
        annoEsaminato < kReformYear ||
        (annoEsaminato == kReformYear &&
         (numeroMese < kReformMonth || (numeroMese == kReformMonth && giorno <= kLastJulianDay)));
    if (julian) {
        correzione = kJulianCorrection;
        if (annoEsaminato % 4 == 0) giorniAnno = 366;
    } else {
        correzione = kGregorianCorrection;
        if (annoEsaminato % 100 == 0) {
            if (annoEsaminato % 400 == 0) giorniAnno = 366;
        } else if (annoEsaminato % 4 == 0) {
            giorniAnno = 366;
        }
    }
}

void Form1::CalcoloGiornoDellaSettimana_() {
    risultato.foreColour = kBlue;
    annoEsaminato = anno;
    TipoAnno_();
    notaBisestile = giorniAnno == 366 ? "Anno bisestile\n" : "";
    notaCalendario =
        correzione == kJulianCorrection ? "Calendario Giuliano\n" : "Calendario Gregoriano\n";

    // The checks in this order; the first that holds decides.
    const bool knownMonth = numeroMese >= 1 && numeroMese <= 12;
    const int fixedLength =
        knownMonth ? kFixedMonthLength[static_cast<std::size_t>(numeroMese)] : 0;
    const int februaryLength = giorniAnno == 366 ? 29 : 28;
    auto reject = [this](std::string_view headline, std::string label) {
        risultato.foreColour = kRed;
        risultato.caption = headline;
        Label1.caption = std::move(label);
    };
    if (anno == 0) return reject(kNoYearHeadline, std::string(kNoYearText));
    if (giorno == 0)
        return reject(kNoDayHeadline, notaCalendario + notaBisestile + std::string(kDayZeroReason));
    if (fixedLength != 0 && giorno > fixedLength) {
        // October 1582 gets here too for its days 32 to 39, before the reform check.
        return reject(kNoDayHeadline,
                      notaCalendario + notaBisestile + monthLengthReason(fixedLength));
    }
    if (anno == kReformYear && numeroMese == kReformMonth && giorno > kLastJulianDay &&
        giorno < kFirstGregorianDay) {
        return reject(kNoDayHeadline, std::string(kReformText));
    }
    if (numeroMese == 2 && giorno > februaryLength) {
        return reject(kNoDayHeadline,
                      notaCalendario + notaBisestile + monthLengthReason(februaryLength));
    }

    // The number of the date in the count from 1 January of year 1.
    totaleGiorni = daysInYearsBefore(anno);
    if (knownMonth) totaleGiorni += kDaysBeforeMonth[static_cast<std::size_t>(numeroMese)];
    totaleGiorni += giorno;
    annoEsaminato = anno;
    TipoAnno_();
    if (giorniAnno == 366 && numeroMese > 2) ++totaleGiorni;  // the leap day
    totaleGiorni = (totaleGiorni + correzione) % 7;  // dividend in [6, 3652066]: never negative

    risultato.caption = kWeekdayNames[static_cast<std::size_t>(totaleGiorni)];
    Label1.caption = notaCalendario + notaBisestile;
}

}  // namespace ra3
