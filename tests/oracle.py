#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""An independent calendar for the end-to-end tests of every edition: what each caption of
the window must show for a date that the digits compose, what a press of each push button does
to that date, and what a screen reader must read for the buttons and labels, worked out here
from day counts and the window's own words, with none of the program's code or tables.

The Julian calendar governs every date up to 4 October 1582, reckoned back to year 1; the
Gregorian calendar every date from 15 October 1582 on. Weekdays come from the Julian Day
Number of each calendar, computed by the usual integer formulas.

A date is (year, month, day) as the seven digits compose it: year 0 to 9999, month 1 to 12,
day 0 to 39. Python tests import this file (with tests/ on sys.path) and use captions(),
press(), weekday(), month_cells() and the names below.

As a program:
  oracle.py Y M D [number]      the captions for year Y, month M, day D, as JSON
  oracle.py --batch             one "Y M D [number]" a line on standard input, one JSON a line out
  oracle.py --names             what a screen reader reads of the buttons, labels and groups, as JSON
  oracle.py --self-test         checks the oracle against facts of the calendar and the window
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


# --- What a press does to the date ---

# The digits of the date: each element, the place it holds and whose digit it is.
DIGITS = {"g1": ("decine", "del giorno"), "g2": ("unità", "del giorno"),
          "a1": ("migliaia", "dell'anno"), "a2": ("centinaia", "dell'anno"),
          "a3": ("decine", "dell'anno"), "a4": ("unità", "dell'anno")}
# Each spinner "+" or "-": the element that its press steps, and which way.
SPINNERS = {"Command7": ("g1", +1), "Command5": ("g1", -1), "Command6": ("g2", +1),
            "Command4": ("g2", -1), "Command2": ("NMese", +1), "Command3": ("NMese", -1),
            **{f"a{n}{side}": (f"a{n}", step) for n in range(1, 5)
               for side, step in (("sopra", +1), ("sotto", -1))}}
# The month steppers "<" and ">", which carry into the year.
STEPPERS = {"Command9": -1, "Command8": +1}
RETURN_TO_TODAY = "Command1"


def press(button, date, today=None):
    """The date (year, month, day) after a press of `button`, named as in the window, on
    `date`. A spinner steps its one element and wraps it inside the element's range, with no
    carry into the next: the day's tens 0 to 3, every other digit 0 to 9, the month 1 to 12.
    "<" and ">" step the month and carry into the year, which wraps between 9999 and 1; they
    are hidden with the grid in year 0. "Ritorna al giorno corrente" gives `today`."""
    year, month, day = date
    if button == RETURN_TO_TODAY:
        return tuple(today)
    if button in STEPPERS:
        if year == 0:
            raise ValueError(f"{button} cannot be pressed in year 0: the grid hides it")
        month += STEPPERS[button]
        if month == 13:
            month, year = 1, 1 if year == 9999 else year + 1
        elif month == 0:
            month, year = 12, 9999 if year == 1 else year - 1
        return year, month, day
    element, step = SPINNERS[button]
    if element == "NMese":
        return year, (month - 1 + step) % 12 + 1, day
    if element in ("g1", "g2"):
        tens, units = divmod(day, 10)
        if element == "g1":
            tens = (tens + step) % 4
        else:
            units = (units + step) % 10
        return year, month, 10 * tens + units
    place = 10 ** (4 - int(element[1]))  # a1 holds the thousands
    digit = year // place % 10
    return year + ((digit + step) % 10 - digit) * place, month, day


# --- What a screen reader reads: each push button by what its press does, each label by what
# it holds, each container as a named group ---

def _spinner_name(button):
    element, step = SPINNERS[button]
    verb = "Aumenta" if step > 0 else "Diminuisci"
    if element == "NMese":
        return f"{verb} il mese"
    place, whose = DIGITS[element]
    return f"{verb} le {place} {whose}"


BUTTON_NAMES = {**{button: _spinner_name(button) for button in SPINNERS},
                "Command9": "Mese precedente", "Command8": "Mese successivo",
                RETURN_TO_TODAY: "Ritorna al giorno corrente"}
LABEL_DESCRIPTIONS = {"risultato": "Giorno della settimana", "Label1": "Note sulla data",
                      **{element: f"{place.capitalize()} {whose}"
                         for element, (place, whose) in DIGITS.items()}}
# The month display is a button named by what its press shows and described by what it shows.
MONTH_DISPLAY = {"meseparola": ("Mostra il mese in numero", "Mese in parole"),
                 "NMese": ("Mostra il mese in parole", "Mese in numero")}
GROUPS = {"Picture4": "Risultato", "Picture2": "Giorno", "Picture3": "Mese", "Picture1": "Anno",
          "Picture8": "Calendario del mese", "Picture5": "Mese in griglia", "Frame1": "Note"}
GRID_TITLE_DESCRIPTION = "Titolo del mese"
HEADER_DESCRIPTION = "Giorno della settimana"
DAY_CELL_DESCRIPTION = "Giorno del mese"
CHOSEN_DAY_DESCRIPTION = "Giorno scelto"


def month_display(element, month):
    """(name, description) of the month word or the month number while the month is `month`."""
    name, what = MONTH_DISPLAY[element]
    return name, f"{what}: {MONTHS[month - 1] if element == 'meseparola' else month}"


def names():
    """Everything a screen reader reads of the window that no date decides, as one dict."""
    return {"buttons": BUTTON_NAMES, "labelDescriptions": LABEL_DESCRIPTIONS,
            "monthDisplay": {element: list(pair) for element, pair in MONTH_DISPLAY.items()},
            "groups": GROUPS, "headerNames": HEADER_NAMES,
            "gridTitleDescription": GRID_TITLE_DESCRIPTION, "headerDescription": HEADER_DESCRIPTION,
            "dayCellDescription": DAY_CELL_DESCRIPTION, "chosenDayDescription": CHOSEN_DAY_DESCRIPTION}


def self_test():
    failures = []

    def expect(what, seen, wanted):
        if seen != wanted:
            failures.append(f"{what}: {seen!r}, expected {wanted!r}")

    known = [  # (year, month, day, weekday), from almanacs
        (1, 1, 1, 6), (1582, 10, 4, 4), (1582, 10, 15, 5), (1600, 1, 1, 6), (1583, 1, 1, 6),
        (1900, 2, 28, 3), (2000, 2, 29, 2), (2008, 3, 5, 3), (9999, 12, 31, 5),
        (1500, 2, 29, 6), (1969, 7, 20, 0), (2027, 1, 4, 1),
    ]
    for year, month, day, wanted in known:
        expect(f"weekday of {day}/{month}/{year}", weekday(year, month, day), wanted)
    # Consecutive days are consecutive weekdays across the reform and every year's end.
    for before, after in [((1582, 10, 4), (1582, 10, 15)), ((1999, 12, 31), (2000, 1, 1)),
                          ((1500, 2, 29), (1500, 3, 1))]:
        expect(f"weekday after {before}", weekday(*after), (weekday(*before) + 1) % 7)

    # The verdicts whose calendar is decided by the day: October 1582 and the leap days.
    verdicts = [
        ((1582, 10, 0), ("Giorno inesistente", RED, JULIAN_NOTE + "Il giorno zero non esiste")),
        ((1582, 10, 10), ("Giorno inesistente", RED, REFORM_REASON)),
        ((1582, 10, 32), ("Giorno inesistente", RED,
                          GREGORIAN_NOTE + "Il mese corrente è di 31 giorni")),
        ((1500, 2, 29), ("Sabato", BLUE, JULIAN_NOTE + LEAP_NOTE)),
        ((1900, 2, 29), ("Giorno inesistente", RED,
                         GREGORIAN_NOTE + "Il mese corrente è di 28 giorni")),
        ((0, 5, 39), ("Anno inesistente", RED, NO_YEAR[1])),
    ]
    for date, wanted in verdicts:
        expect(f"verdict on {date}", judgement(*date), wanted)

    cells, chosen = month_cells(2008, 1, 1)
    expect("January 2008 from Tuesday, day 1 chosen", (cells[0], cells[1], cells[31], chosen),
           ("", "1", "31", 2))
    cells, chosen = month_cells(1582, 10, 15)
    expect("October 1582, 15 chosen", (cells[:5], cells[20], cells[21], chosen),
           (["1", "2", "3", "4", "15"], "31", "", 5))
    expect("no cell chosen on 10 October 1582", month_cells(1582, 10, 10)[1], None)
    expect("March 1992 fills the last cell", month_cells(1992, 3, 31)[0][36], "31")

    presses = [  # (button, date before, date after): wraps within a digit, carries into the year
        ("Command7", (2008, 5, 31), (2008, 5, 1)), ("Command5", (2008, 5, 5), (2008, 5, 35)),
        ("Command6", (2008, 5, 19), (2008, 5, 10)), ("Command4", (2008, 5, 10), (2008, 5, 19)),
        ("Command2", (2008, 12, 15), (2008, 1, 15)), ("Command3", (2008, 1, 15), (2008, 12, 15)),
        ("Command2", (2008, 3, 31), (2008, 4, 31)), ("a4sopra", (2009, 1, 1), (2000, 1, 1)),
        ("a1sotto", (999, 1, 1), (9999, 1, 1)), ("a2sopra", (1582, 10, 4), (1682, 10, 4)),
        ("a3sotto", (1, 1, 1), (91, 1, 1)), ("Command8", (2008, 12, 10), (2009, 1, 10)),
        ("Command9", (2009, 1, 10), (2008, 12, 10)), ("Command8", (9999, 12, 31), (1, 1, 31)),
        ("Command9", (1, 1, 1), (9999, 12, 1)), ("Command9", (1000, 1, 1), (999, 12, 1)),
        ("Command8", (2008, 1, 31), (2008, 2, 31)),
    ]
    for button, before, after in presses:
        expect(f"{button} on {before}", press(button, before), after)
    expect("Command1 returns to today", press("Command1", (0, 1, 0), (2027, 1, 4)), (2027, 1, 4))

    expect("17 push buttons with 17 names", len(set(BUTTON_NAMES.values())), 17)
    for button, name in [("a4sopra", "Aumenta le unità dell'anno"),
                         ("Command5", "Diminuisci le decine del giorno"),
                         ("Command3", "Diminuisci il mese"), ("Command8", "Mese successivo")]:
        expect(f"the name of {button}", BUTTON_NAMES[button], name)
    expect("the description of a1", LABEL_DESCRIPTIONS["a1"], "Migliaia dell'anno")
    expect("the month word in March", month_display("meseparola", 3),
           ("Mostra il mese in numero", "Mese in parole: marzo"))

    for failure in failures:
        print("FAIL " + failure)
    print("oracle: self-test", "failed" if failures else "passed")
    return 1 if failures else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    if arguments == ["--names"]:
        print(json.dumps(names(), ensure_ascii=False))
        return 0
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
