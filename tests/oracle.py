#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""An independent calendar for the end-to-end tests of every edition: what each caption of
the window must show for a date that the digits compose, worked out here from day counts,
with none of the program's code or tables.

The Julian calendar governs every date up to 4 October 1582, reckoned back to year 1; the
Gregorian calendar every date from 15 October 1582 on. Weekdays come from the Julian Day
Number of each calendar, computed by the usual integer formulas.

As a program:
  oracle.py Y M D [number]      the captions for year Y, month M, day D, as JSON
  oracle.py --batch             one "Y M D [number]" a line on standard input, one JSON a line out
  oracle.py --self-test         checks the oracle against dates whose weekday is known
"number" means the month is shown as a number, not as a word.
"""

import json
import sys

WEEKDAYS = ["Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"]
# The weekday headers' names, Monday first, as a screen reader should read them.
HEADER_NAMES = ["lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"]
HEADER_LETTERS = ["L", "M", "M", "G", "V", "S", "D"]
MONTHS = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
          "settembre", "ottobre", "novembre", "dicembre"]

JULIAN_NOTE = "Calendario Giuliano\n"
GREGORIAN_NOTE = "Calendario Gregoriano\n"
LEAP_NOTE = "Anno bisestile\n"
NO_YEAR = ("Anno inesistente",
           "L'anno zero nel calendario non esiste.\nSi passa  dall' 1 A.C   all' 1 D.C.")
NO_DAY = "Giorno inesistente"
REFORM_REASON = ("Giorno abolito dalla riforma giuliana. Si  passa   direttamente  dal  giorno "
                 "4/10/1582  al giorno   15/10/1582")
BLUE = "blue"
RED = "red"


def is_julian(year, month, day):
    return (year, month, day) < (1582, 10, 5)


def is_leap(year, julian):
    if julian:
        return year % 4 == 0
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def month_length(year, month, julian):
    if month == 2:
        return 29 if is_leap(year, julian) else 28
    return 30 if month in (4, 6, 9, 11) else 31


def julian_day_number(year, month, day, julian):
    """The day's number in the Julian Day count, from the civil date in its calendar."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    jdn = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    if not julian:
        jdn += -(y // 100) + y // 400 + 38
    return jdn


def weekday(year, month, day):
    """0 Sunday to 6 Saturday."""
    return (julian_day_number(year, month, day, is_julian(year, month, day)) + 1) % 7


def judgement(year, month, day):
    """(headline, colour, notes text) of the date the digits compose."""
    if year == 0:
        return NO_YEAR[0], RED, NO_YEAR[1]
    julian = is_julian(year, month, day)
    notes = (JULIAN_NOTE if julian else GREGORIAN_NOTE) + (LEAP_NOTE if is_leap(year, julian) else "")
    if day == 0:
        return NO_DAY, RED, notes + "Il giorno zero non esiste"
    if day > 31 and month in (1, 3, 5, 7, 8, 10, 12):
        return NO_DAY, RED, notes + "Il mese corrente è di 31 giorni"
    if day > 30 and month in (4, 6, 9, 11):
        return NO_DAY, RED, notes + "Il mese corrente è di 30 giorni"
    if (year, month) == (1582, 10) and 4 < day < 15:
        return NO_DAY, RED, REFORM_REASON
    length = month_length(year, month, julian)
    if month == 2 and day > length:
        return NO_DAY, RED, notes + f"Il mese corrente è di {length} giorni"
    return WEEKDAYS[weekday(year, month, day)], BLUE, notes


def month_cells(year, month, day):
    """The 37 day cells' captions and the chosen day's cell (1 to 37, or None)."""
    cells = [""] * 38  # index 1 to 37
    chosen = None
    if (year, month) == (1582, 10):
        days = [*range(1, 5), *range(15, 32)]
    else:
        julian = is_julian(year, month, 1)
        days = list(range(1, month_length(year, month, julian) + 1))
    start = (weekday(year, month, 1) - 1) % 7 + 1  # the column of the 1st, Monday's is 1
    for n, shown_day in enumerate(days):
        cell = start + n  # the reform month runs on without a gap: Thursday 4, Friday 15
        cells[cell] = str(shown_day)
        if shown_day == day:
            chosen = cell
    return cells[1:], chosen


def captions(year, month, day, month_as_number=False):
    """Every caption of the window for the date that the digits compose (year 0 to 9999,
    month 1 to 12, day 0 to 39), and what a user sees of the grid."""
    headline, colour, notes = judgement(year, month, day)
    result = {
        "a1": str(year // 1000), "a2": str(year // 100 % 10), "a3": str(year // 10 % 10),
        "a4": str(year % 10), "g1": str(day // 10), "g2": str(day % 10),
        "NMese": str(month), "meseparola": MONTHS[month - 1],
        "monthShown": "NMese" if month_as_number else "meseparola",
        "risultato": headline, "risultatoColour": colour, "Label1": notes,
        "gridShown": year != 0,
        "headers": HEADER_LETTERS, "headerNames": HEADER_NAMES,
    }
    if year != 0:
        cells, chosen = month_cells(year, month, day)
        result["Label2_0"] = " " + MONTHS[month - 1].upper() + " " + str(year)
        result["cells"] = cells
        result["chosenCell"] = chosen
    return result


def self_test():
    known = [  # (year, month, day, weekday), from almanacs
        (1, 1, 1, 6), (1582, 10, 4, 4), (1582, 10, 15, 5), (1600, 1, 1, 6), (1583, 1, 1, 6),
        (1900, 2, 28, 3), (2000, 2, 29, 2), (2008, 3, 5, 3), (9999, 12, 31, 5),
        (1500, 2, 29, 6), (1969, 7, 20, 0), (2027, 1, 4, 1),
    ]
    failed = 0
    for year, month, day, expected in known:
        if weekday(year, month, day) != expected:
            print(f"FAIL {year}-{month}-{day}: weekday {weekday(year, month, day)}, expected {expected}")
            failed += 1
    # Consecutive days are consecutive weekdays across the reform and every year's end.
    checks = [((1582, 10, 4), (1582, 10, 15)), ((1999, 12, 31), (2000, 1, 1)), ((1500, 2, 29), (1500, 3, 1))]
    for before, after in checks:
        if (weekday(*before) + 1) % 7 != weekday(*after):
            print(f"FAIL {before} and {after} are not consecutive weekdays")
            failed += 1
    cells, chosen = month_cells(2008, 1, 1)
    if cells[0] != "" or cells[1] != "1" or cells[31] != "31" or chosen != 2:
        print("FAIL January 2008 does not start in cell 2")
        failed += 1
    print("oracle: self-test", "failed" if failed else "passed")
    return 1 if failed else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    if arguments == ["--batch"]:
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            year, month, day = (int(word) for word in words[:3])
            print(json.dumps(captions(year, month, day, words[3:] == ["number"]), ensure_ascii=False))
        return 0
    if len(arguments) in (3, 4):
        year, month, day = (int(word) for word in arguments[:3])
        print(json.dumps(captions(year, month, day, arguments[3:] == ["number"]), ensure_ascii=False))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
