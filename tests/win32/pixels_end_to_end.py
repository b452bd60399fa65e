#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3.exe under Wine in Xvfb, read back as pixels from the screen: Picture4's border
at the client area's first row, a year digit that repaints when its spinner is clicked, the
chosen day marked alone on the highlight colour as a day's spinner moves it, and in year 0 the
red headline and the base of the triangle that the hidden grid uncovers. Which day is chosen
and where its cell lies come from the independent calendar tests/oracle.py.

Screenshots go to the folder given with --screenshots."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # tests/win32 and tests/
import oracle  # noqa: E402
from session import WineSession, wait_for  # noqa: E402
from win32_session import (Calendar, check, checks, date_of, local_date, local_zone, main,  # noqa: E402
                           scaled, step, to_year_zero)

def check_client_on_screen(calendar, session, client):
    """The first pixels of the client area on the screen: Picture4's sunken border begins at
    the top row of the client area, 8 pixels from its left edge, on the button face."""
    left, top = client[0], client[1]
    rows = session.pixels(left, top - 1, 12, 3)  # the menu bar's last row, then the client area
    menu, first, second = rows
    check(first[7] == second[7] != first[8] == second[8] and menu[8] == menu[7] != first[8],
          f"Picture4's border starts at the client area's top row, 8 pixels in "
          f"(menu bar {menu[8]}, border {first[8]}, button face {first[7]})")


COLOR_HIGHLIGHT = 13  # the system colour of the chosen day's cell


def marked_cells(calendar, session):
    """The day cells whose back shows the highlight colour: the marked days on the screen."""
    highlight = tuple(int(v) for v in calendar.probe.ask(f"syscolor {COLOR_HIGHLIGHT}").split())
    marked = []
    for index in range(1, 38):
        rect = tuple(int(v) for v in calendar.probe.ask(f"visible Label2_{index}").split())
        pixels = [p for row in session.pixels(*rect) for p in row]
        if sum(1 for p in pixels if p == highlight) > len(pixels) // 3:
            marked.append(f"Label2_{index}")
    return marked, highlight


def check_day_mark(calendar, session, today):
    """Exactly one cell of the grid is marked, the chosen day's, after a day's spinner moved the
    choice to the next or the previous day and back; the marked cell shows its number on the
    highlight colour."""
    probe = calendar.probe
    day = today.day
    units = day % 10
    forward = ("Command6", "Command4", day + 1 if units != 9 else day - 9)
    backward = ("Command4", "Command6", day - 1 if units != 0 else day + 9)
    for click, undo, other in (forward, backward):
        if oracle.month_cells(today.year, today.month, other)[1] is None:
            continue
        for press, shown in ((click, other), (undo, day)):
            calendar.click(press)
            wait_for(lambda: probe.text("g2") == str(shown % 10), 5)
            wanted = f"Label2_{oracle.month_cells(today.year, today.month, shown)[1]}"
            marked, highlight = marked_cells(calendar, session)
            check(marked == [wanted], f"after {press} only the cell of day {shown} is marked "
                                      f"({wanted}; marked: {marked})")
            # Its number on its own back colour: within the number's bounds the highlight
            # shows between the strokes.
            rows = session.pixels(*(int(v) for v in probe.ask(f"visible {wanted}").split()))
            ink = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if p != highlight]
            if ink:
                xs, ys = [x for x, _ in ink], [y for _, y in ink]
                inside = [rows[y][x] for y in range(min(ys), max(ys) + 1)
                          for x in range(min(xs), max(xs) + 1)]
                share = sum(1 for p in inside if p == highlight) / len(inside)
            check(ink and share > 0.3, f"and day {shown}'s number is drawn on the highlight colour "
                                       f"({share if ink else 0:.0%} of its bounds)")
        break


def check_digit_repaints(calendar, session):
    """A click on the year's units "+" changes that digit on the screen; its "-" brings it back."""
    digit = calendar.probe.rect("a4")
    shown_before = session.pixels(*digit)
    before = calendar.probe.text("a4")
    calendar.click("a4sopra")
    wait_for(lambda: calendar.probe.text("a4") != before, 5)
    check(session.pixels(*digit) != shown_before, "the digit on the screen has changed")
    calendar.click("a4sotto")


def check_year_zero(calendar, session, args, dpi):
    """In year 0 the headline is red and the hidden grid uncovers the base of the triangle on
    Picture8."""
    probe = calendar.probe
    to_year_zero(calendar)
    session.screenshot(os.path.join(args.screenshots, "win32-year0.png"))
    result = probe.rect("risultato")
    reds = sum(1 for row in session.pixels(*result) for p in row if p == (255, 0, 0))
    check(reds > 50, f"the headline is red ({reds} red pixels)")
    # The base of the triangle on Picture8, seen only while the grid is hidden: a row of window
    # text (black in Wine's scheme) across Picture8's inner area.
    surface = probe.rect("Picture8")
    inner_left, inner_top = surface[0] + 2, surface[1] + 2
    base = session.pixels(inner_left + scaled(840, dpi), inner_top + scaled(3120, dpi),
                          scaled(3600, dpi) - scaled(840, dpi), 1)[0]
    dark = sum(1 for p in base if max(p) < 64)
    check(dark == len(base), f"the triangle's base is drawn ({dark} of {len(base)} pixels)")
    calendar.click(oracle.RETURN_TO_TODAY)


def pixels(args):
    session = WineSession(800, 720)
    os.makedirs(args.screenshots, exist_ok=True)
    zone = local_zone()
    calendar = None
    try:
        calendar = Calendar(session, args, args.ra3, env=dict(session.env, TZ=zone))
        today = local_date(zone)
        client = tuple(int(v) for v in calendar.probe.ask("client").split())
        check_client_on_screen(calendar, session, client)
        step('client area on the screen')
        session.screenshot(os.path.join(args.screenshots, "win32-window.png"))
        check_digit_repaints(calendar, session)
        step('a digit repainted')
        check_day_mark(calendar, session, today)
        step('the chosen day marked')
        check_year_zero(calendar, session, args, 96)
        step('year 0')
        check(calendar.probe.text("risultato") == oracle.captions(*date_of(today))["risultato"],
              "\"Ritorna al giorno corrente\" brings back today")
        calendar.keys("alt+f", "e")
        status = calendar.wait_exit()
        check(status == 0, f"\"Esci\" ends ra3.exe with status 0 (status {status})")
    finally:
        if calendar:
            if checks.failures:
                print("ra3.exe said:\n" + calendar.stderr())
            calendar.close()
        session.close()


if __name__ == "__main__":
    main(pixels, __doc__)
