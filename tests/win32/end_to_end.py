#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3.exe under Wine in Xvfb, from outside: real clicks and keys through the X server,
the screen read back as pixels, and the program's windows and controls read by window_probe.exe
as any Windows program can read them; the labels, which the containers paint, as a screen reader
reads them (children of their container's accessible object).

Default run: title, frame and the client area's size and place; the start on today's local date
(in a time zone chosen so that it differs from the UTC date); a spinner that changes the weekday;
the chosen day marked alone; the window as a screen reader reads it and presses it through
the system's accessibility layer (msaa_probe.exe), the labels at their designed places and the
hidden ones marked invisible; the month word that switches to the number;
Tab, shift+Tab and the space bar on the push buttons and the month display; the five boxes; "Programma Dos VO2" with and without
VO2.exe in a program folder named with blanks, "%", "&", "^", Italian and Cyrillic letters;
year 0; "Esci" and closing the window, each with status 0.

--scaling: the window at 96, 144 and 192 dpi (the LogPixels of the Wine prefix), with the fonts
that Wine finds on the desktop and again with Wine's own fonts (fonts-wine) in the prefix, where
"MS Sans Serif" is a bitmap face: the place and size of the client area and of a few controls,
Picture8's border inside the client area, the height of the digits against the design, and only
whole lines of the note of a day dropped by the reform.

Screenshots go to the folder given with --screenshots."""

import argparse
import datetime
import math
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
from session import TITLE, Checks, WineSession, find_windows, set_dpi, wait_for  # noqa: E402
# The design in twips, 1440 to the inch: the client area and its place on the screen, and a few
# controls in their containers.
CLIENT = (2475, 1470, 4695, 8175)
RESULT_BOX = (120, 0, 4455, 615)            # Picture4, in the client area
RETURN_BUTTON = (120 + 2760, 6960 + 240, 1575, 735)  # Command1 in Frame1, from its outer corner
# A few labels in their containers, and the border inside each container (pixels: sunken 3-D
# 2, flat 1, a frame's elements from its outer corner 0).
LABEL_BOXES = {
    "risultato": ("Picture4", 2, (0, 0, 4455, 615)),
    "a4": ("Picture1", 2, (1080, 0, 375, 495)),
    "meseparola": ("Picture3", 2, (0, 0, 1815, 495)),
    "Label2_0": ("Picture5", 1, (120, 120, 3375, 375)),
    "Label2_37": ("Picture5", 1, (720, 3480, 495, 420)),  # row 6, Tuesday
    "Label2_44": ("Picture5", 1, (3720, 600, 495, 420)),  # Sunday's header
    "Label1": ("Frame1", 0, (120, 300, 2535, 615)),
}
LABEL_NAMES = (["risultato", "g1", "g2", "NMese", "meseparola", "a1", "a2", "a3", "a4", "Label1"] +
               [f"Label2_{i}" for i in range(45)])
STATE_INVISIBLE = 0x8000
WEEKDAYS = ["Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"]
MONTHS = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
          "settembre", "ottobre", "novembre", "dicembre"]
# Blanks, a lone "%", "&", "^", Italian and Cyrillic letters: no single ANSI code page has them
# all, and a command shell would take "%", "&" and "^" for its own.
PROGRAM_FOLDER = "Calendario 100% sì & no ^ però Календарь"

checks = Checks()
check = checks.check


_last_step = time.monotonic()


def step(name):
    """Says how long the checks since the last step took."""
    global _last_step
    now = time.monotonic()
    print(f"     -- {name}: {now - _last_step:.1f} s", flush=True)
    _last_step = now


def scaled(twips, dpi):
    """Pixels at a dpi, rounded half away from zero as Windows' MulDiv does."""
    return math.floor(twips * dpi / 1440 + 0.5)


def scaled_box(box, dpi):
    left, top, width, height = box
    return (scaled(left, dpi), scaled(top, dpi),
            scaled(left + width, dpi) - scaled(left, dpi), scaled(top + height, dpi) - scaled(top, dpi))


def scaled_client(dpi):
    """The client area on the screen: its size rounded as that of a container spanning it from
    its left edge, Picture8."""
    left, top, width, height = CLIENT
    return (scaled(left, dpi), scaled(top, dpi), scaled(width, dpi), scaled(height, dpi))


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


# How long a probe may take over one line of its answer. A read that hangs is a failure with a
# message, not a stop at the test's time-out.
ANSWER_SECONDS = 60


class Probe:
    """window_probe.exe, one command a line."""

    PROGRAM = "window_probe.exe"

    def __init__(self, session, program, calendar_process=None):
        self.process = session.start(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.calendar_process = calendar_process  # ra3.exe, to say how it is when a read hangs
        self._pending = b""

    def _line(self, command):
        """The next line of the answer, within ANSWER_SECONDS."""
        deadline = time.monotonic() + ANSWER_SECONDS
        while b"\n" not in self._pending:
            left = deadline - time.monotonic()
            ready = select.select([self.process.stdout], [], [], max(left, 0))[0] if left > 0 else []
            if not ready:
                calendar = self.calendar_process
                state = ("running" if calendar.poll() is None else f"ended with status {calendar.returncode}"
                         ) if calendar else "not watched"
                sys.exit(f"{self.PROGRAM} answered nothing to {command!r} within {ANSWER_SECONDS} s "
                         f"(ra3.exe {state})")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                sys.exit(f"{self.PROGRAM} ended at {command!r}")
            self._pending += chunk
        line, self._pending = self._pending.split(b"\n", 1)
        return line.decode("utf-8").rstrip("\r")

    def ask(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()
        return self._line(command)

    def ask_list(self, command):
        lines = [self.ask(command)]
        while lines[-1] != "end":
            lines.append(self._line(command))
        return lines[:-1]

    def rect(self, name):
        return tuple(int(v) for v in self.ask(f"rect {name}").split())

    def label(self, name):
        visible, text = self.ask(f"label {name}").split("\t", 1)
        return visible == "1", unescape(text)

    def text(self, name):
        return self.label(name)[1]

    def boxes(self):
        found = []
        for line in self.ask_list("boxes"):
            _, title, statics, buttons, icons, owned = line.split("\t")
            found.append({"title": unescape(title), "text": [unescape(s) for s in statics.split("|")],
                          "buttons": buttons.split("|") if buttons else [], "icons": int(icons),
                          "owned": owned == "1"})
        return found

    def close(self):
        try:
            self.process.stdin.write(b"quit\n")
            self.process.stdin.close()
            self.process.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


def windows_path(path):
    """What Windows under Wine calls a folder of the Linux file system: drive Z: is /."""
    return "Z:" + path.replace("/", "\\")


class ScreenReader(Probe):
    """msaa_probe.exe: the calendar through the system's accessibility layer."""

    PROGRAM = "msaa_probe.exe"

    def tree(self):
        found = {}
        for line in self.ask_list("tree"):
            name, role, *rest = line.split("\t")
            rest += [""] * (4 - len(rest))
            found[name] = {"role": int(role) if role != "none" else None,
                           "name": unescape(rest[0]), "description": unescape(rest[1]),
                           "action": unescape(rest[2]), "state": int(rest[3] or "0", 16)}
        return found


class Calendar:
    """One run of ra3.exe with the probe beside it."""

    def __init__(self, session, args, program, env=None, cwd=None):
        self.session = session
        self.args = args
        started = time.monotonic()
        self.process = session.start(program, env=env or session.env, cwd=cwd,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.probe = Probe(session, args.probe, self.process)
        if self.probe.ask("wait") != "ok":
            sys.exit("ra3.exe showed no window within 60 s:\n" + self.stderr())
        self.seconds_to_window = time.monotonic() - started
        self.x_window = wait_for(self._x_window, 20)
        if not self.x_window:
            sys.exit(f"no X window titled {TITLE!r}")
        time.sleep(0.5)  # let the first paint reach the X server

    def _x_window(self):
        found = find_windows(self.session.env, "^RA3 - ")
        return found[0] if found else None

    def stderr(self):
        if self.process.poll() is None:
            return ""
        return self.process.stderr.read().decode(errors="replace")

    def click(self, name):
        left, top, width, height = self.probe.rect(name)
        # No --sync: it waits for a motion that never comes when the pointer is already there.
        self.session.xdotool("mousemove", str(left + width // 2), str(top + height // 2),
                             "sleep", "0.05", "click", "1")
        time.sleep(0.3)

    def keys(self, *keys):
        self.session.xdotool("windowfocus", "--sync", self.x_window)
        for key in keys:
            self.session.xdotool("key", key)
            time.sleep(0.3)

    def wait_exit(self, seconds=15):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def close(self):
        self.probe.close()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def local_zone():
    """A time zone whose date differs from the UTC date right now, so that a window that took
    the UTC date for the local one would show the wrong day."""
    hour = datetime.datetime.now(datetime.timezone.utc).hour
    return "Etc/GMT-14" if hour >= 10 else "Etc/GMT+12"  # UTC+14, UTC-12


def weekday_of(year, month, day):
    """The Italian weekday of a Gregorian date, or None for a date that does not exist."""
    try:
        return WEEKDAYS[datetime.date(year, month, day).weekday()]
    except ValueError:
        return None


def check_frame(calendar, session, dpi):
    names = session.xdotool("getwindowname", calendar.x_window).rstrip("\n")
    check(names == TITLE, f"title is {TITLE!r} (is {names!r})")
    properties = subprocess.run(["xprop", "-id", calendar.x_window, "_NET_WM_NAME", "_MOTIF_WM_HINTS",
                                 "WM_NORMAL_HINTS"], env=session.env, capture_output=True,
                                text=True).stdout
    check(f'_NET_WM_NAME(UTF8_STRING) = "{TITLE}"' in properties, "the title reaches the X server in UTF-8")
    # Motif hints that Wine derives from the window's styles: functions (resize 2, move 4,
    # minimise 8, maximise 16, close 32) and decorations (border 2, resize handles 4, title 8,
    # window menu 16, minimise 32, maximise 64).
    motif = properties.split("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = ")[1].split("\n")[0].split(", ")
    functions, decorations = int(motif[1], 16), int(motif[2], 16)
    check(functions & 8 and functions & 32 and not functions & (2 | 16),
          f"the window can be minimised and closed, not resized or maximised (functions {functions:#x})")
    check(decorations & 8 and decorations & 16 and decorations & 32 and not decorations & (4 | 64),
          f"title bar, window menu and minimise box, no maximise box or sizing border "
          f"(decorations {decorations:#x})")
    minimum = properties.split("minimum size:")[1].split("\n")[0].strip()
    maximum = properties.split("maximum size:")[1].split("\n")[0].strip()
    check(minimum == maximum, f"the size is fixed ({minimum} / {maximum})")

    expected = scaled_client(dpi)
    client = tuple(int(v) for v in calendar.probe.ask("client").split())
    check(client == expected, f"client area {expected[2]} x {expected[3]} at {expected[0]}, {expected[1]} "
                              f"at {dpi} dpi (Windows says {client[2]} x {client[3]} at {client[0]}, {client[1]})")
    # Wine's X window is the client area and the menu bar above it; the title bar and the
    # border are the window manager's.
    info = subprocess.run(["xwininfo", "-id", calendar.x_window], env=session.env,
                          capture_output=True, text=True).stdout
    value = lambda key: int(info.split(key)[1].split()[0])  # noqa: E731
    left, top = value("Absolute upper-left X:"), value("Absolute upper-left Y:")
    width, height = value("Width:"), value("Height:")
    menu = expected[1] - top
    check(left == expected[0] and width == expected[2] and 0 < menu < 3 * dpi // 10 and
          height == expected[3] + menu,
          f"the X window is the client area with a menu bar of {menu} pixels above it "
          f"({width} x {height} at {left}, {top})")
    return client


def check_client_on_screen(calendar, session, client):
    """The first pixels of the client area on the screen: Picture4's sunken border begins at
    the top row of the client area, 8 pixels from its left edge, on the button face."""
    left, top = client[0], client[1]
    rows = session.pixels(left, top - 1, 12, 3)  # the menu bar's last row, then the client area
    menu, first, second = rows
    check(first[7] == second[7] != first[8] == second[8] and menu[8] == menu[7] != first[8],
          f"Picture4's border starts at the client area's top row, 8 pixels in "
          f"(menu bar {menu[8]}, border {first[8]}, button face {first[7]})")


def check_today(calendar, today):
    probe = calendar.probe
    shown = {name: probe.label(name) for name in ("a1", "a2", "a3", "a4", "g1", "g2", "NMese",
                                                   "meseparola", "risultato")}
    digits = "".join(shown[n][1] for n in ("a1", "a2", "a3", "a4", "g1", "g2"))
    check(digits == f"{today.year:04d}{today.day:02d}",
          f"opens on today's local date {today} (year and day digits {digits!r})")
    check(shown["meseparola"] == (True, MONTHS[today.month - 1]) and shown["NMese"][0] is False,
          f"the month is shown as the word {MONTHS[today.month - 1]!r} (shows {shown['meseparola']}, "
          f"number {shown['NMese']})")
    check(shown["risultato"] == (True, WEEKDAYS[today.weekday()]),
          f"the weekday is {WEEKDAYS[today.weekday()]!r} (is {shown['risultato'][1]!r})")


def check_spinner(calendar, session, today):
    probe = calendar.probe
    before = probe.text("risultato")
    digit = probe.rect("a4")
    shown_before = session.pixels(*digit)
    calendar.click("a4sopra")  # the units digit of the year, up: 9 wraps to 0
    year = today.year - today.year % 10 + (today.year % 10 + 1) % 10
    weekday = weekday_of(year, today.month, today.day)
    after = wait_for(lambda: probe.text("risultato") != before and probe.text("risultato"), 5)
    check(probe.text("a4") == str(year % 10), f"a click on the year's \"+\" makes the year {year}")
    if weekday:
        check(after == weekday and after != before,
              f"and the weekday {weekday!r}, which was {before!r} (shows {after!r})")
    else:
        check(after and after not in WEEKDAYS, f"{today:%d %B} {year} does not exist (shows {after!r})")
    check(session.pixels(*digit) != shown_before, "the digit on the screen has changed")
    calendar.click("a4sotto")
    check(probe.text("risultato") == before, "the year's \"-\" brings the weekday back")


COLOR_HIGHLIGHT = 13  # the system colour of the chosen day's cell


def day_cell(year, month, day):
    """The name of the grid's cell that shows a day: Label2_1 is the Monday of the first row."""
    return f"Label2_{datetime.date(year, month, 1).weekday() + day}"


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
        try:
            datetime.date(today.year, today.month, other)
        except ValueError:
            continue
        for step, shown in ((click, other), (undo, day)):
            calendar.click(step)
            wait_for(lambda: probe.text("g2") == str(shown % 10), 5)
            wanted = day_cell(today.year, today.month, shown)
            marked, highlight = marked_cells(calendar, session)
            check(marked == [wanted], f"after {step} only the cell of day {shown} is marked "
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


# The roles and states of the system's accessibility layer.
ROLE_GROUPING, ROLE_TABLE, ROLE_COLUMN_HEADER, ROLE_CELL = 20, 24, 25, 29
ROLE_STATIC_TEXT, ROLE_PUSH_BUTTON = 41, 43
STATE_SELECTED = 0x2
# What a screen reader calls each push button, in the window's words.
BUTTON_NAMES = {
    "Command7": "Aumenta le decine del giorno", "Command6": "Aumenta le unità del giorno",
    "Command2": "Aumenta il mese", "a1sopra": "Aumenta le migliaia dell'anno",
    "a2sopra": "Aumenta le centinaia dell'anno", "a3sopra": "Aumenta le decine dell'anno",
    "a4sopra": "Aumenta le unità dell'anno", "Command5": "Diminuisci le decine del giorno",
    "Command4": "Diminuisci le unità del giorno", "Command3": "Diminuisci il mese",
    "a1sotto": "Diminuisci le migliaia dell'anno", "a2sotto": "Diminuisci le centinaia dell'anno",
    "a3sotto": "Diminuisci le decine dell'anno", "a4sotto": "Diminuisci le unità dell'anno",
    "Command9": "Mese precedente", "Command8": "Mese successivo",
    "Command1": "Ritorna al giorno corrente"}
WEEKDAY_HEADERS = ["lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"]
GROUPS = {"Picture4": "Risultato", "Picture2": "Giorno", "Picture3": "Mese", "Picture1": "Anno",
          "Picture8": "Calendario del mese", "Picture5": "Mese in griglia", "Frame1": "Note"}


def open_reader(calendar, args):
    """msaa_probe.exe beside the calendar, or None when it finds no window."""
    reader = ScreenReader(calendar.session, args.msaa, calendar.process)
    if reader.ask("wait") != "ok":
        check(False, "msaa_probe.exe finds the calendar's window")
        reader.close()
        return None
    return reader


def month_title(year, month):
    """The grid title: the month word in capitals and the year, after a blank."""
    return f" {MONTHS[month - 1].upper()} {year}"


def month_cells(year, month):
    """The cells that show a day in a regular month, by day: (cell, row, column)."""
    first = calendar_weekday(year, month, 1)
    return {day: (f"Label2_{first + day}", (first + day - 1) // 7, (first + day - 1) % 7)
            for day in range(1, month_length(year, month) + 1)}


def check_month_table(reader, args, today):
    """The month as a reader walks its table: named by the title, the seven weekday headers,
    a cell for each day of the month and none for the empty places, each cell under the header
    of its weekday, with the day a week before above it, a week after below it, and the days
    before and after it on either side within its row; the chosen day the one selected. Against
    the calendar worked out here."""
    rows = reader.ask_list("table")
    with open(os.path.join(args.screenshots, "win32-msaa-table.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(rows) + "\n")
    head = rows[0].split("\t")
    year, month = today.year, today.month
    cells = month_cells(year, month)
    chosen = cells[today.day][0]
    check(head[:3] == ["table", str(ROLE_TABLE), month_title(year, month)] and
          head[4] == "Mese in griglia" and head[5] == chosen,
          f"Picture5 reads as a table named {month_title(year, month)!r} with {chosen} selected ({head})")
    read = {}
    for row in rows[1:]:
        name, role, caption, state, up, down, left, right, header = row.split("\t")
        read[name] = (int(role), caption, int(state, 16), up, down, left, right, header)
    headers = {f"Label2_{38 + c}": WEEKDAY_HEADERS[c] for c in range(7)}
    read_cells = sorted(n for n, r in read.items() if r[0] == ROLE_CELL)
    check(read_cells == sorted(c for c, _, _ in cells.values()),
          f"the table has a cell for each of the {len(cells)} days and none for the empty places "
          f"(cells {len(read_cells)}: {sorted(set(read_cells) ^ {c for c, _, _ in cells.values()})} differ)")
    check({n: read.get(n, (None, None))[:2] for n in headers} ==
          {n: (ROLE_COLUMN_HEADER, h) for n, h in headers.items()},
          f"its column headers are lunedì to domenica ({[read.get(n) for n in headers]})")
    by_place = {(row, column): cell for cell, row, column in cells.values()}
    wrong = []
    for day, (cell, row, column) in cells.items():
        if cell not in read:
            continue
        wanted = (ROLE_CELL, str(day), by_place.get((row - 1, column), f"Label2_{38 + column}"),
                  by_place.get((row + 1, column), "-"), by_place.get((row, column - 1), "-"),
                  by_place.get((row, column + 1), "-"), WEEKDAY_HEADERS[column],
                  day == today.day)
        role, caption, state, up, down, left, right, header = read[cell]
        seen = (role, caption, up, down, left, right, header, bool(state & STATE_SELECTED))
        if seen != wanted:
            wrong.append((day, seen, wanted))
    check(not wrong, f"each day's cell lies under its weekday, between the days around it, and only "
                     f"the chosen day {today.day} is selected (wrong, read and wanted: {wrong})")


def check_hit_tests(calendar, reader):
    """What a reader finds where it points: the month display shown, never the hidden one; where
    two labels overlap, the one painted on top (the later digit); the notes over the frame's
    group box; the buttons of the grid."""
    probe = calendar.probe

    def centre(rect):
        left, top, width, height = rect
        return left + width // 2, top + height // 2

    def found(point):
        return reader.ask(f"hit {point[0]} {point[1]}").split("\t")[0]

    display = centre(probe.rect("meseparola"))
    shown = [found(display)]
    calendar.click("meseparola")
    wait_for(lambda: probe.label("NMese")[0], 5)
    shown.append(found(display))
    calendar.click("NMese")
    wait_for(lambda: probe.label("meseparola")[0], 5)
    check(shown == ["meseparola", "NMese"],
          f"over the month display a reader finds the one shown, the word and then the number ({shown})")
    overlaps = {}
    for below, above in (("g1", "g2"), ("a1", "a2"), ("a2", "a3"), ("a3", "a4")):
        lower, upper = probe.rect(below), probe.rect(above)
        left, right = max(lower[0], upper[0]), min(lower[0] + lower[2], upper[0] + upper[2])
        top, bottom = max(lower[1], upper[1]), min(lower[1] + lower[3], upper[1] + upper[3])
        if left < right and top < bottom:
            overlaps[above] = found(((left + right - 1) // 2, (top + bottom) // 2))
    check(len(overlaps) == 4 and all(seen == above for above, seen in overlaps.items()),
          f"where two digits overlap a reader finds the one painted on top, the later "
          f"(found {overlaps})")
    others = {name: found(centre(probe.rect(name))) for name in ("Label1", "Command1", "Command9",
                                                                  "Command8", "Label2_44")}
    check(others == {name: name for name in others},
          f"over the notes, the buttons of the frame and of the grid and a header a reader finds "
          f"them ({others})")


def check_children(calendar, reader):
    """The windows inside the containers that paint labels, where a reader looks for them: as
    objects among the children, and by their numbers after the labels (46 and 47 in Picture5,
    2 and 3 in Frame1), with their role, name and place."""
    probe = calendar.probe
    rect = lambda name: " ".join(str(v) for v in probe.rect(name))  # noqa: E731
    objects = [line.split("\t")[2:] for line in reader.ask_list("children Picture5")
               if line.startswith("object")]
    wanted = [[str(ROLE_PUSH_BUTTON), "Mese precedente", "0", rect("Command9")],
              [str(ROLE_PUSH_BUTTON), "Mese successivo", "0", rect("Command8")]]
    check([o[:2] + o[3:] for o in objects] == [w[:2] + w[3:] for w in wanted],
          f"Picture5 gives its buttons as objects among its children, at their places ({objects})")
    numbered = {f"Picture5 {n}": reader.ask(f"child Picture5 {n}").split("\t") for n in (46, 47)}
    numbered.update({f"Frame1 {n}": reader.ask(f"child Frame1 {n}").split("\t") for n in (2, 3)})
    frame = probe.rect("Frame1")
    seen = {k: (int(v[0]), v[1], v[3]) for k, v in numbered.items()}
    expected = {"Picture5 46": (ROLE_PUSH_BUTTON, "Mese precedente", rect("Command9")),
                "Picture5 47": (ROLE_PUSH_BUTTON, "Mese successivo", rect("Command8")),
                "Frame1 2": (ROLE_PUSH_BUTTON, "Ritorna al giorno corrente", rect("Command1")),
                "Frame1 3": (ROLE_GROUPING, "Note:", " ".join(str(v) for v in frame))}
    check(seen == expected, f"children 46 and 47 of Picture5 and 2 and 3 of Frame1 are the buttons "
                            f"and the group box, with their names and places (read {seen})")
    # Past the last label the next child is the first button; the button with the keyboard
    # focus is the container's focused child.
    after_labels = [reader.ask("next Picture5 45"), reader.ask("next Frame1 1")]
    calendar.click("Command8")
    calendar.click("Command9")  # back to the month shown before, with the focus on "<"
    focused = [probe.ask("focus"), reader.ask("focus Picture5")]
    check(after_labels == ["object\tMese precedente", "object\tRitorna al giorno corrente"] and
          focused == ["Command9", "object\tMese precedente"],
          f"after the labels a reader goes on to the buttons, and finds the one with the focus "
          f"(next: {after_labels}; focus on {focused})")


def check_cell_events(calendar, reader, today):
    """When the chosen day moves, a reader hears of the old cell's and the new cell's new
    description, and that the new cell is selected."""
    day = today.day
    step, undo, other = ("Command6", "Command4", day + 1) if day % 10 != 9 else ("Command4", "Command6", day - 1)
    if other > month_length(today.year, today.month) or other == 0:
        step, undo, other = "Command4", "Command6", day - 1
    cells = month_cells(today.year, today.month)
    reader.ask("watch")
    pressed = reader.ask(f"press {step}")
    wait_for(lambda: calendar.probe.text("g2") == str(other % 10), 5)
    events = reader.ask_list("events")
    heard = sorted(e for e in events if e.split("\t")[0] in ("description", "selection"))
    wanted = sorted([f"description\t{cells[day][0]}", f"description\t{cells[other][0]}",
                     f"selection\t{cells[other][0]}"])
    check(pressed == "ok" and heard == wanted,
          f"the chosen day moved from {day} to {other}: a reader hears the description of both cells "
          f"and the selection of the new one (heard {heard})")
    reader.ask(f"press {undo}")
    wait_for(lambda: calendar.probe.text("g2") == str(day % 10), 5)


def check_screen_reader(calendar, args, today):
    """The calendar as a screen reader reads it through the system's accessibility layer
    (oleacc, from another process): every push button by the name the window gives it, the
    weekday headers and the groups by theirs, the chosen day said to be chosen, the month
    display a button whose description says what it shows; pressed there, the buttons and the
    month display do what their click does; a year step tells of the names that changed, each
    once, and of no other."""
    reader = open_reader(calendar, args)
    if not reader:
        return
    try:
        tree = reader.tree()
        with open(os.path.join(args.screenshots, "win32-msaa-tree.txt"), "w", encoding="utf-8") as out:
            for name in sorted(tree):
                out.write(f"{name}\t{tree[name]}\n")
        wrong = [n for n, wanted in BUTTON_NAMES.items()
                 if (tree.get(n, {}).get("name"), tree.get(n, {}).get("role")) != (wanted, ROLE_PUSH_BUTTON)
                 or not tree[n]["action"]]
        check(not wrong, f"the 17 push buttons read their names as buttons with a default action "
                         f"(wrong: {[(n, tree.get(n)) for n in wrong]})")
        headers = [(tree[f"Label2_{38 + i}"]["name"], tree[f"Label2_{38 + i}"]["role"]) for i in range(7)]
        check(headers == [(h, ROLE_COLUMN_HEADER) for h in WEEKDAY_HEADERS],
              f"the weekday headers read as column headers lunedì to domenica ({headers})")
        groups = {n: (tree[n]["name"], tree[n]["role"]) for n in GROUPS}
        groups.pop("Picture5")  # a table, read below
        check(groups == {n: (g, ROLE_GROUPING) for n, g in GROUPS.items() if n != "Picture5"},
              f"the containers read as named groups ({groups})")
        chosen = [n for n, facts in tree.items() if facts["description"] == "Giorno scelto"]
        wanted = day_cell(today.year, today.month, today.day)
        check(chosen == [wanted] and tree[wanted]["name"] == str(today.day) and
              tree[wanted]["role"] == ROLE_CELL and tree[wanted]["state"] & STATE_SELECTED,
              f"only the chosen day {wanted} is described as chosen ({chosen}, {tree.get(wanted)})")
        check(tree["risultato"]["name"] == WEEKDAYS[today.weekday()] and
              tree["risultato"]["description"] == "Giorno della settimana",
              f"the headline reads the weekday ({tree['risultato']})")
        # The labels are no windows: each is a child of its container's accessible object, at
        # its place in the design, hidden ones marked invisible.
        # The cells that show no day are no children.
        days = {cell for cell, _, _ in month_cells(today.year, today.month).values()}
        blank = {f"Label2_{i}" for i in range(1, 38)} - days
        missing = [n for n in LABEL_NAMES if n not in tree and n not in blank]
        check(not missing and not blank & set(tree),
              f"every label is a child of its container's accessible object, but the empty cells "
              f"(missing: {missing}; empty cells read: {sorted(blank & set(tree))})")
        classes = sorted(c.lower() for c in calendar.probe.ask_list("children"))
        wanted = sorted(["button"] * (len(BUTTON_NAMES) + 1) + ["ra3.box"] * len(GROUPS))
        check(classes == wanted, f"the window's only child windows are the 17 push buttons, the frame's group "
                                 f"box and the 7 containers ({len(classes)}: {sorted(set(classes))})")
        misplaced = {}
        for name, (container, border, box) in LABEL_BOXES.items():
            outer = calendar.probe.rect(container)
            left, top, width, height = scaled_box(box, 96)
            wanted = (outer[0] + border + left, outer[1] + border + top, width, height)
            if calendar.probe.rect(name) != wanted:
                misplaced[name] = (calendar.probe.rect(name), wanted)
        check(not misplaced, f"the labels lie where the design puts them in their containers "
                             f"(wrong, as read and as designed: {misplaced})")
        hidden = {n: bool(tree.get(n, {}).get("state", 0) & STATE_INVISIBLE) for n in ("NMese", "meseparola")}
        check(hidden == {"NMese": True, "meseparola": False},
              f"the hidden month number is marked invisible, the shown word is not ({hidden})")
        word = tree["meseparola"]
        check((word["role"], word["name"], word["description"]) ==
              (ROLE_PUSH_BUTTON, "Mostra il mese in numero", f"Mese in parole: {MONTHS[today.month - 1]}")
              and word["action"], f"the month word is a button that says what it shows ({word})")

        check(reader.ask("press meseparola") == "ok" and
              wait_for(lambda: calendar.probe.label("NMese")[0], 5),
              "its default action shows the month number, as a click does")
        swapped = reader.tree()
        number = swapped["NMese"]
        check(number["description"] == f"Mese in numero: {today.month}" and
              number["name"] == "Mostra il mese in parole" and not number["state"] & STATE_INVISIBLE
              and swapped["meseparola"]["state"] & STATE_INVISIBLE,
              f"and the number then says what it shows, and is the one marked visible ({number})")
        check(reader.ask("press NMese") == "ok" and
              wait_for(lambda: calendar.probe.label("meseparola")[0], 5),
              "the number's default action shows the word again")

        # One year step: the names that change, against the events.
        before = reader.tree()
        reader.ask("watch")
        year = today.year - today.year % 10 + (today.year % 10 + 1) % 10
        pressed = reader.ask("press a4sopra")
        wait_for(lambda: calendar.probe.text("a4") == str(year % 10), 5)
        events = [e.split("\t")[1] for e in reader.ask_list("events") if e.startswith("name\t")]
        after = reader.tree()
        # A cell that comes to show a day, or shows none any more, changes its name too.
        changed = sorted(n for n in set(after) | set(before)
                         if after.get(n, {}).get("name") != before.get(n, {}).get("name"))
        weekday = weekday_of(year, today.month, today.day)
        check(pressed == "ok" and after["risultato"]["name"] == (weekday or "Giorno inesistente") and
              after["a4"]["name"] == str(year % 10),
              f"the year's \"+\" pressed by its default action makes the year {year}: "
              f"{after['risultato']['name']!r}")
        check(changed and sorted(events) == changed,
              f"the year step tells of each name that changed once and of no other "
              f"(changed {changed}, events {sorted(events)})")
        calendar.click("a4sotto")
        check_month_table(reader, args, today)
        check_cell_events(calendar, reader, today)
        check_hit_tests(calendar, reader)
        check_children(calendar, reader)
        check_presses(calendar, reader, today)
    finally:
        reader.close()


def julian_weekday(year, month, day):
    """The weekday (0 for Monday) of a date of the Julian calendar, by its Julian day number."""
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    return (day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083) % 7


def calendar_weekday(year, month, day):
    """The weekday (0 for Monday) of a date: Gregorian from 15 October 1582, Julian before."""
    if (year, month, day) >= (1582, 10, 15):
        return datetime.date(year, month, day).weekday()
    return julian_weekday(year, month, day)


def month_length(year, month):
    if month == 2:
        leap = year % 4 == 0 if year < 1582 else (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
        return 29 if leap else 28
    return 30 if month in (4, 6, 9, 11) else 31


def expected_reading(year, month, day):
    """What the headline reads and which day cell is the chosen one, worked out from the calendar
    itself: None for no cell."""
    if year == 0:
        return "Anno inesistente", None
    if day == 0 or day > month_length(year, month) or (year, month) == (1582, 10) and 5 <= day <= 14:
        return "Giorno inesistente", None
    if (year, month) == (1582, 10):  # the reform month: 1 to 4, then 15 from the Friday on
        cell = day if day <= 4 else day - 10
    else:
        cell = calendar_weekday(year, month, 1) + day
    return WEEKDAYS[calendar_weekday(year, month, day)], f"Label2_{cell}"


class OffTrack(Exception):
    """The window no longer shows the date the presses stepped to."""


class PressedDate:
    """The date the digits show, stepped as each push button steps it."""

    def __init__(self, today):
        self.today = today
        self.digits = f"{today.year:04d}"
        self.day, self.month = today.day, today.month

    @property
    def year(self):
        return int(self.digits)

    def press(self, name):
        if name == "Command1":
            self.__init__(self.today)
        elif name in ("Command7", "Command5"):  # the day's tens, 0 to 3
            tens = (self.day // 10 + (1 if name == "Command7" else -1)) % 4
            self.day = tens * 10 + self.day % 10
        elif name in ("Command6", "Command4"):  # the day's units, alone
            self.day = self.day // 10 * 10 + (self.day % 10 + (1 if name == "Command6" else -1)) % 10
        elif name in ("Command2", "Command3"):  # the month, without the year
            self.month = (self.month - 1 + (1 if name == "Command2" else -1)) % 12 + 1
        elif name in ("Command8", "Command9"):  # the month, carried into the year 1 to 9999
            months = self.year * 12 + self.month - 1 + (1 if name == "Command8" else -1)
            year, self.month = divmod(months, 12)
            self.month += 1
            self.digits = f"{(year - 1) % 9999 + 1:04d}"
        else:  # a year digit: a1sopra ... a4sotto
            place = int(name[1]) - 1
            digit = (int(self.digits[place]) + (1 if name.endswith("sopra") else -1)) % 10
            self.digits = self.digits[:place] + str(digit) + self.digits[place + 1:]


def check_presses(calendar, reader, today):
    """Every push button pressed by its default action through the accessibility layer: after
    each press the digits show the stepped date, the headline reads its weekday and only its day
    cell is described as chosen, against the calendar worked out here (Julian before the reform,
    Gregorian after). The presses go to 29 February 1100, which only the Julian calendar has,
    then to 2100, where it does not exist, and to 2000, where it does."""
    date = PressedDate(today)
    pressed = set()
    presses = [0]
    wrong = []

    def digits_of(tree):
        return (tree["a1"]["name"] + tree["a2"]["name"] + tree["a3"]["name"] + tree["a4"]["name"],
                tree["g1"]["name"] + tree["g2"]["name"], tree["meseparola"]["description"])

    def press(name):
        pressed.add(name)
        presses[0] += 1
        date.press(name)
        answer = reader.ask(f"press {name}")
        shown = (date.digits, f"{date.day:02d}", f"Mese in parole: {MONTHS[date.month - 1]}")
        wait_for(lambda: digits_of(reader.tree()) == shown, 5)
        tree = reader.tree()
        chosen = [n for n in (f"Label2_{i}" for i in range(1, 38))
                  if tree.get(n, {}).get("description") == "Giorno scelto"]
        headline, cell = expected_reading(date.year, date.month, date.day)
        seen = (answer, digits_of(tree), tree["risultato"]["name"], chosen,
                tree.get(cell, {}).get("name") if cell else None)
        wanted = ("ok", shown, headline, [cell] if cell else [], str(date.day) if cell else None)
        if date.year == 0:  # the grid is hidden with its cells
            seen, wanted = seen[:3], wanted[:3]
        if seen != wanted:  # the date the window shows is no longer the one stepped here
            wrong.append(f"{name} to {date.day:02d}/{date.month:02d}/{date.digits}: {seen}, wanted {wanted}")
            raise OffTrack

    def steer(up, down, value, target):
        while value() != target:
            press(up if (target - value()) % 10 <= 5 else down)

    try:
        steer("Command7", "Command5", lambda: date.day // 10, 2)
        steer("Command6", "Command4", lambda: date.day % 10, 9)
        while date.month != 2:
            press("Command2" if date.month in (12, 1) else "Command3")
        for place, digit in enumerate("1100", start=1):
            steer(f"a{place}sopra", f"a{place}sotto", lambda p=place: int(date.digits[p - 1]), int(digit))
        for name in ("a1sopra", "a2sotto", "Command8", "Command9", "Command4", "Command5", "Command7",
                     "Command6", "a3sopra", "a3sotto", "a4sopra", "a4sotto", "Command3", "Command2",
                     "Command1"):
            press(name)
    except OffTrack:
        calendar.click("Command1")  # back to today for the checks that follow
    check(not wrong, f"each press by the default action steps the date, and the weekday and the "
                     f"chosen day follow the calendar ({presses[0]} presses, {len(wrong)} wrong: {wrong})")
    missing = sorted(set(BUTTON_NAMES) - pressed)
    check(not missing, f"all 17 push buttons were pressed (not: {missing})")


def check_month_switch(calendar, today):
    probe = calendar.probe
    calendar.click("meseparola")
    check(probe.label("NMese") == (True, str(today.month)) and probe.label("meseparola")[0] is False,
          f"a click on the month word shows the number {today.month} in its place "
          f"(number {probe.label('NMese')}, word visible {probe.label('meseparola')[0]})")
    calendar.click("NMese")
    check(probe.label("meseparola") == (True, MONTHS[today.month - 1]) and not probe.label("NMese")[0],
          "a click on the number shows the word again")


# The push buttons in reading order, top to bottom and left to right, with the month display
# (the word, as the window opens) right after the month's "-".
READING_ORDER = ["Command7", "Command6", "Command2", "a1sopra", "a2sopra", "a3sopra", "a4sopra",
                 "Command5", "Command4", "Command3", "meseparola", "a1sotto", "a2sotto",
                 "a3sotto", "a4sotto", "Command9", "Command8", "Command1"]


def check_focus_keys(calendar):
    """Tab walks round the push buttons in reading order, into Picture5 and Frame1 as well,
    and the month display; shift+Tab walks back, and the space bar presses the button that has
    the focus. The walk starts at the button clicked last."""
    probe, session = calendar.probe, calendar.session
    session.xdotool("windowfocus", "--sync", calendar.x_window)
    visited = []
    for _ in READING_ORDER:
        previous = visited[-1] if visited else probe.ask("focus")
        session.xdotool("key", "Tab")
        visited.append(wait_for(lambda: probe.ask("focus") != previous and probe.ask("focus"), 3))
    start = READING_ORDER.index(visited[0]) if visited[0] in READING_ORDER else 0
    check(visited == READING_ORDER[start:] + READING_ORDER[:start],
          f"Tab walks round the push buttons in reading order ({visited})")
    backwards = []
    for _ in range(3):
        session.xdotool("key", "shift+Tab")
        time.sleep(0.15)
        backwards.append(probe.ask("focus"))
    end = READING_ORDER.index(visited[-1]) if visited[-1] in READING_ORDER else 0
    check(backwards == [READING_ORDER[(end - n) % len(READING_ORDER)] for n in (1, 2, 3)],
          f"shift+Tab walks back ({backwards})")
    for _ in READING_ORDER:
        if probe.ask("focus") == "a4sotto":
            break
        session.xdotool("key", "Tab")
        time.sleep(0.1)
    before = probe.text("a4")
    session.xdotool("key", "space")
    time.sleep(0.3)
    check(probe.text("a4") == str((int(before) - 1) % 10),
          f"the space bar presses the year's \"-\" when it has the focus ({before} to {probe.text('a4')})")
    calendar.click("a4sopra")


def check_display_focus(calendar, args, today):
    """A reader's focus follows the keyboard's on the month display: a mouse click on it leaves
    the keyboard focus on the button clicked before and tells of no focus; the space bar on the
    display, which has the focus, tells that the focus is now on the one it shows."""
    probe, session = calendar.probe, calendar.session
    reader = open_reader(calendar, args)
    if not reader:
        return
    try:
        calendar.click("a4sopra")
        calendar.click("a4sotto")
        before = probe.ask("focus")
        reader.ask("watch")
        calendar.click("meseparola")
        wait_for(lambda: probe.label("NMese")[0], 5)
        focus_events = [e for e in reader.ask_list("events") if e.startswith("focus")]
        check(before == "a4sotto" and probe.ask("focus") == "a4sotto" and not focus_events,
              f"a click on the month display switches it and leaves the focus on {before} "
              f"(focus on {probe.ask('focus')}, focus events {focus_events})")
        calendar.click("NMese")
        wait_for(lambda: probe.label("meseparola")[0], 5)
        session.xdotool("windowfocus", "--sync", calendar.x_window)
        for _ in READING_ORDER:
            if probe.ask("focus") == "meseparola":
                break
            session.xdotool("key", "Tab")
            time.sleep(0.1)
        reader.ask("watch")
        session.xdotool("key", "space")
        wait_for(lambda: probe.label("NMese")[0], 5)
        focus_events = [e for e in reader.ask_list("events") if e.startswith("focus")]
        check(focus_events == ["focus\tNMese"],
              f"the space bar on the focused month word tells a reader that the focus is on the "
              f"number now shown (focus events {focus_events})")
        session.xdotool("key", "space")
        wait_for(lambda: probe.label("meseparola")[0], 5)
    finally:
        reader.close()


def check_month_keys(calendar, today):
    """A keyboard alone switches the month display: Tab reaches it after the month's "-", the
    space bar and Enter switch it, the focus stays on the one shown, and it shows the focus mark
    while it has the focus."""
    probe, session = calendar.probe, calendar.session
    session.xdotool("windowfocus", "--sync", calendar.x_window)
    for _ in READING_ORDER:
        if probe.ask("focus") == "Command3":
            break
        session.xdotool("key", "Tab")
        time.sleep(0.1)
    word = tuple(int(v) for v in probe.ask("visible meseparola").split())
    unfocused = session.pixels(*word)
    session.xdotool("key", "Tab")
    focused = wait_for(lambda: probe.ask("focus") == "meseparola", 3)
    check(focused, f"Tab after the month's \"-\" reaches the month word (focus on {probe.ask('focus')})")
    marked = wait_for(lambda: (shown := session.pixels(*word)) != unfocused and shown, 3)
    check(marked, "the month word shows the focus mark while it has the focus")
    for key, shown, hidden, caption in (("space", "NMese", "meseparola", str(today.month)),
                                        ("Return", "meseparola", "NMese", MONTHS[today.month - 1])):
        session.xdotool("key", key)
        wait_for(lambda: probe.label(shown)[0], 3)
        check(probe.label(shown) == (True, caption) and not probe.label(hidden)[0] and
              probe.ask("focus") == shown,
              f"{key} switches the display to {shown} {caption!r}, which keeps the focus "
              f"({probe.label(shown)}, focus on {probe.ask('focus')})")
    session.xdotool("key", "Tab")
    wait_for(lambda: probe.ask("focus") == "a1sotto", 3)
    plain = wait_for(lambda: session.pixels(*word) == unfocused, 3)
    check(probe.ask("focus") == "a1sotto" and plain,
          f"Tab moves on to {probe.ask('focus')}, and the word looks as before it had the focus")


# The keys that open each box, in menu order; the texts come from the tests' own table, read
# through the probe.
BOX_KEYS = {
    "calgul": ["alt+f", "c", "i"],
    "calgreg": ["alt+f", "c", "r"],
    "versione": ["alt+question", "v"],
    "autore": ["alt+question", "a"],
    "aiuto": ["alt+question", "i"],
}


def expected_boxes(probe):
    boxes = []
    for line in probe.ask_list("box-texts"):
        item, title, text = line.split("\t")
        boxes.append((unescape(title), BOX_KEYS[item], unescape(text)))
    check([keys for _, keys, _ in boxes] == list(BOX_KEYS.values()), "five boxes, in menu order")
    return boxes


def check_boxes(calendar, session, args):
    probe = calendar.probe
    shown_before = [probe.label(n) for n in ("risultato", "Label1", "a4", "g2", "meseparola")]
    for title, keys, text in expected_boxes(probe):
        calendar.keys(*keys)
        boxes = wait_for(probe.boxes, 10)
        check(len(boxes) == 1 and boxes[0]["title"] == title,
              f"{' '.join(keys)} opens the box {title!r} (shown: {[b['title'] for b in boxes]})")
        if len(boxes) != 1:
            continue
        box = boxes[0]
        check(box["text"] == [text], f"{title!r} says its text exactly (says {box['text']!r})")
        check(box["buttons"] == ["OK"] and box["icons"] == 0,
              f"{title!r} has one OK button and no icon ({box['buttons']}, {box['icons']} icons)")
        check(box["owned"], f"{title!r} is owned by the calendar's window")
        check(probe.ask("enabled") == "0", f"the calendar takes no input while {title!r} is open")
        if title == "Versione":
            session.screenshot(os.path.join(args.screenshots, "win32-box.png"))
        session.xdotool("key", "Return")
        check(wait_for(lambda: not probe.boxes(), 10), f"{title!r} closes with OK")
        check(probe.ask("enabled") == "1" and probe.ask("answers") == "1",
              f"after {title!r} the calendar takes input and answers again")
    check([probe.label(n) for n in ("risultato", "Label1", "a4", "g2", "meseparola")] == shown_before,
          "the boxes leave the date, the weekday and the notes as they were")


def check_dos_edition(calendar, session, folder, report):
    probe = calendar.probe
    windows_before = sorted(probe.ask_list("windows"))
    calendar.keys("alt+f", "Down", "Return")  # "Programma Dos VO2" has no access key
    started = wait_for(lambda: os.path.exists(report) and open(report, encoding="utf-8").read().endswith("\n"), 15)
    check(started, "\"Programma Dos VO2\" starts VO2.exe from the program's folder")
    if started:
        seen = dict(line.split("=", 1) for line in open(report, encoding="utf-8").read().splitlines())
        check(seen["directory"] == windows_path(folder),
              f"VO2.exe starts in the program's folder {windows_path(folder)!r} (in {seen['directory']!r})")
        check(seen["module"] == windows_path(os.path.join(folder, "VO2.exe")),
              f"the VO2.exe of the program's folder runs ({seen['module']!r})")
        check(seen["show"] == "1", f"in a normal window (show command {seen['show']})")
    check(probe.ask("answers") == "1" and probe.ask("enabled") == "1", "the calendar stays usable")

    os.remove(os.path.join(folder, "VO2.exe"))
    if os.path.exists(report):
        os.remove(report)
    digit_before = int(probe.text("a4"))
    calendar.keys("alt+f", "Down", "Return")
    time.sleep(3)
    check(not os.path.exists(report), "with no VO2.exe nothing is started")
    windows_after = sorted(probe.ask_list("windows"))
    check(windows_after == windows_before, f"and no window appears (windows {windows_after})")
    check(probe.ask("answers") == "1" and probe.ask("enabled") == "1" and probe.boxes() == [],
          "the calendar still answers, with no box of its own")
    calendar.click("a4sopra")
    check(probe.text("a4") == str((digit_before + 1) % 10),
          f"and still takes clicks (the year's units digit {digit_before} to {probe.text('a4')})")
    calendar.click("a4sotto")


def check_year_zero(calendar, session, args, dpi):
    probe = calendar.probe
    for name in ("a1", "a2", "a3", "a4"):
        for _ in range(int(probe.text(name))):
            calendar.click(name + "sotto")
    check("".join(probe.text(n) for n in ("a1", "a2", "a3", "a4")) == "0000", "the year is set to 0000")
    check(not probe.label("Picture5")[0], "in year 0 the month grid is hidden")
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
    check_hidden_to_reader(calendar, args)
    calendar.click("Command1")
    check(probe.label("Picture5")[0] and probe.text("risultato") in WEEKDAYS,
          "\"Ritorna al giorno corrente\" brings back today and the grid")


def check_hidden_to_reader(calendar, args):
    """In year 0 the grid's "<" and ">" are hidden with it: to a reader they are invisible,
    where the grid was it finds neither, and their default action does nothing."""
    probe = calendar.probe
    reader = open_reader(calendar, args)
    if not reader:
        return
    try:
        tree = reader.tree()
        states = {n: bool(tree.get(n, {}).get("state", 0) & STATE_INVISIBLE) for n in ("Command9", "Command8")}
        numbered = {n: bool(int(reader.ask(f"child Picture5 {n}").split("\t")[2], 16) & STATE_INVISIBLE)
                    for n in (46, 47)}
        check(all(states.values()) and all(numbered.values()),
              f"in year 0 \"<\" and \">\" read as invisible, as themselves and as children 46 and 47 "
              f"of Picture5 ({states}, {numbered})")
        left, top, width, height = probe.rect("Command9")
        hit = reader.ask(f"hit {left + width // 2} {top + height // 2}").split("\t")[0]
        check(hit not in ("Command9", "Picture5"), f"where \"<\" was a reader finds {hit}, not the hidden button")
        answers, months = [], [probe.text("NMese")]
        for name in ("Command8", "Command9"):  # each alone: the two would undo each other
            answers.append(reader.ask(f"press {name}"))
            time.sleep(1)
            months.append(probe.text("NMese"))
        check(all(a != "ok" for a in answers) and len(set(months)) == 1 and
              probe.text("risultato") == "Anno inesistente",
              f"their default action does nothing (answers {answers}; month {months})")
    finally:
        reader.close()


def check_reform_note(calendar, args):
    """On 10 October 1582 the note is longer than Label1 shows: a reader hears it whole, as its
    description."""
    probe = calendar.probe
    steps = [("a1", "a1sopra", "1"), ("a2", "a2sopra", "5"), ("a3", "a3sopra", "8"),
             ("a4", "a4sopra", "2"), ("NMese", "Command2", "10"), ("g1", "Command7", "1"),
             ("g2", "Command6", "0")]
    reached = all(set_digit(calendar, *step) for step in steps)
    reader = open_reader(calendar, args)
    if not reader:
        return
    try:
        note = reader.tree()["Label1"]
        whole = probe.text("Label1")
        check(reached and probe.text("risultato") == "Giorno inesistente" and
              note["description"] == whole and whole != "Note sulla data",
              f"on 10/10/1582 a reader hears the note whole as its description "
              f"({note['description']!r}; the note {whole!r})")
    finally:
        reader.close()
    calendar.click("Command1")


def end_to_end(args):
    session = WineSession(800, 720)
    work = tempfile.mkdtemp(prefix="ra3-win32-e2e-")
    folder = os.path.join(work, PROGRAM_FOLDER)
    os.makedirs(folder)
    os.makedirs(args.screenshots, exist_ok=True)
    program = os.path.join(folder, "ra3.exe")
    shutil.copy(args.ra3, program)
    shutil.copy(args.vo2, os.path.join(folder, "VO2.exe"))
    report = os.path.join(work, "vo2-report.txt")
    zone = local_zone()
    env = dict(session.env, TZ=zone, RA3_VO2_REPORT=windows_path(report))
    calendar = None
    try:
        # Started from another folder: the program's folder is where ra3.exe lies.
        calendar = Calendar(session, args, program, env=env, cwd=work)
        print(f"     ra3.exe showed its window {calendar.seconds_to_window:.1f} s after the start")
        today = datetime.datetime.now(zoneinfo.ZoneInfo(zone)).date()
        client = check_frame(calendar, session, 96)
        step('title, frame and client area')
        check_client_on_screen(calendar, session, client)
        step('client area on the screen')
        session.screenshot(os.path.join(args.screenshots, "win32-window.png"))
        check_today(calendar, today)
        step('today')
        check_spinner(calendar, session, today)
        step('spinner')
        check_day_mark(calendar, session, today)
        step('the chosen day marked')
        check_screen_reader(calendar, args, today)
        step('screen reader')
        check_month_switch(calendar, today)
        step('month word and number')
        check_focus_keys(calendar)
        step('focus keys')
        check_month_keys(calendar, today)
        step('month display by the keyboard')
        check_display_focus(calendar, args, today)
        step("a reader's focus on the month display")
        check_boxes(calendar, session, args)
        step('boxes')
        check_dos_edition(calendar, session, folder, report)
        step('DOS edition')
        check_year_zero(calendar, session, args, 96)
        step('year 0')
        check_reform_note(calendar, args)
        step('the note of 10/10/1582')
        calendar.keys("alt+f", "e")
        status = calendar.wait_exit()
        check(status == 0, f"\"Esci\" ends ra3.exe with status 0 (status {status})")
        calendar.close()

        calendar = Calendar(session, args, program, env=env, cwd=work)
        calendar.keys("Tab")
        check(calendar.probe.ask("focus") == READING_ORDER[0],
              f"in a window just opened Tab goes to {READING_ORDER[0]} first "
              f"(to {calendar.probe.ask('focus')})")
        calendar.keys("alt+F4")
        status = calendar.wait_exit()
        check(status == 0, f"closing the window ends ra3.exe with status 0 (status {status})")
    finally:
        if calendar:
            if checks.failures:
                print("ra3.exe said:\n" + calendar.stderr())
            calendar.close()
        session.close()
        shutil.rmtree(work, ignore_errors=True)


WINE_FONTS = "/usr/share/wine/fonts"  # Wine's own fonts, of the package fonts-wine
# The design's 18-point digits: their ink is this part of the character height in a sans serif
# face (Arial and its kin 0.72, Liberation Sans 0.69). A face drawn a size smaller falls out.
DIGIT_POINTS = 18
DIGIT_SHARE = (0.66, 0.76)
NOTE_BOX = (120 + 120, 6960 + 300, 2535, 615)  # Label1 in Frame1, from its outer corner


def fonts_name(fonts):
    return "winefonts" if fonts == "Wine's own fonts" else "desktopfonts"


def install_wine_fonts(prefix):
    """Wine's own fonts in the prefix's font folder, where Wine looks for "MS Sans Serif" as the
    bitmap face sserife.fon. The names of the files put there."""
    if not os.path.exists(os.path.join(WINE_FONTS, "sserife.fon")):
        sys.exit(f"{WINE_FONTS}/sserife.fon is missing: run scripts/setup-debian (fonts-wine)")
    folder = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(folder, exist_ok=True)
    installed = []
    for name in sorted(os.listdir(WINE_FONTS)):
        if not os.path.exists(os.path.join(folder, name)):
            shutil.copy(os.path.join(WINE_FONTS, name), os.path.join(folder, name))
            installed.append(os.path.join(folder, name))
    return installed


def ink_rows(rows, background):
    """The indices of the rows that hold a pixel other than the background."""
    return [y for y, row in enumerate(rows) if any(p != background for p in row)]


def row_runs(indices):
    """Runs of consecutive row indices, as (first, last)."""
    runs = []
    for y in indices:
        if runs and y == runs[-1][1] + 1:
            runs[-1] = (runs[-1][0], y)
        else:
            runs.append((y, y))
    return runs


def set_digit(calendar, name, button, wanted):
    """Clicks a spinner until the label shows the wanted text."""
    for _ in range(13):
        shown = calendar.probe.text(name)
        if shown == wanted:
            return True
        calendar.click(button)
        wait_for(lambda: calendar.probe.text(name) != shown, 5)  # one step at a time
    return calendar.probe.text(name) == wanted


def check_digit_height(calendar, session, dpi, fonts):
    """The ink of the year's and the day's digits, as tall as the design's 18 points make them
    at this dpi, in either font set."""
    heights = {}
    for name in ("a1", "a2", "a3", "a4", "g1", "g2"):
        rect = tuple(int(v) for v in calendar.probe.ask(f"visible {name}").split())
        rows = session.pixels(*rect)
        ink = ink_rows(rows, rows[0][0])
        heights[name] = ink[-1] - ink[0] + 1 if ink else 0
    character = DIGIT_POINTS * dpi / 72
    low, high = (share * character for share in DIGIT_SHARE)
    check(all(low <= h <= high for h in heights.values()),
          f"with {fonts} at {dpi} dpi the digits are {low:.1f} to {high:.1f} pixels high, "
          f"{DIGIT_SHARE[0]} to {DIGIT_SHARE[1]} of {DIGIT_POINTS} points (are {heights})")


def darkness(rows):
    """How dark each pixel is against the most common colour, the background: 0 to 1."""
    counts = {}
    for row in rows:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    background = sum(max(counts, key=counts.get)) or 1
    return [[min(1.0, max(0.0, (background - sum(p)) / background)) for p in row] for row in rows]


def stroke_widths(shade, columns, strokes):
    """Down each column that crosses `strokes` strokes, the ink in pixels per stroke:
    antialiased edges count by their darkness."""
    widths = []
    for x in columns:
        column = [row[x] for row in shade]
        crossings = sum(1 for y in range(1, len(column)) if column[y] > 0.5 >= column[y - 1])
        if crossings == strokes:
            widths.append(sum(column) / strokes)
    return sorted(widths)


def inside_border(rect):
    """A push button's rectangle within its 3D border."""
    left, top, width, height = rect
    return (left + 3, top + 3, width - 6, height - 6)


def check_bold_arrows(calendar, session, dpi, fonts):
    """"<" and ">" are bold, the "+" of the same size is not: down the arms of "<" the strokes
    are clearly thicker than the crossbar of "+" (in a regular face about as thick, in a bold one
    about 1.5 times, seen under Wine at 96, 144 and 192 dpi)."""
    plus = darkness(session.pixels(*inside_border(calendar.probe.rect("Command7"))))
    inked = [x for row in plus for x, d in enumerate(row) if d > 0.5]
    # Left of the upright, where each column crosses the crossbar alone.
    left, right = min(inked), max(inked)
    crossbar = stroke_widths(plus, range(left + 1, left + max(2, (right - left) // 4)), 1)
    arrow = darkness(session.pixels(*inside_border(calendar.probe.rect("Command9"))))
    inked = [x for row in arrow for x, d in enumerate(row) if d > 0.5]
    # The right half of "<", where each column crosses both arms.
    arms = stroke_widths(arrow, range((min(inked) + max(inked)) // 2, max(inked)), 2)
    thin = crossbar[len(crossbar) // 2] if crossbar else 0
    thick = arms[len(arms) // 2] if arms else 0
    check(thin and thick >= 1.3 * thin,
          f"with {fonts} at {dpi} dpi \"<\" is bold: its arms are {thick:.1f} pixels thick down "
          f"a column, the crossbar of \"+\" {thin:.1f}")


def check_bitmap_note(calendar, session, dpi, fonts):
    """The note's 8 points in the bitmap "MS Sans Serif" wherever that face has the size: the
    first line of the note on the screen is, pixel for pixel, the line as the probe draws it in
    that face. Where the face has no such size (or is no bitmap) the window may take another."""
    probe = calendar.probe
    line = probe.text("Label1").split("\n")[0]
    drawn = probe.ask_list(f"bitmap-ink 8 {line}")
    if drawn == ["none"]:
        print(f"     with {fonts} at {dpi} dpi \"MS Sans Serif\" has no bitmap of 8 points")
        return False
    width, height = (int(v) for v in drawn[0].split())
    left, top, box_width, _ = probe.rect("Label1")
    rows = session.pixels(left, top, min(width, box_width), height)
    background = rows[-1][-1]
    shown = ["".join("." if p == background else "#" for p in row) for row in rows]
    wanted = [row[:min(width, box_width)] for row in drawn[1:]]
    differing = sum(a != b for r, w in zip(shown, wanted) for a, b in zip(r, w))
    check(shown == wanted,
          f"with {fonts} at {dpi} dpi the note's 8 points are the bitmap \"MS Sans Serif\": its first "
          f"line {line!r} matches that face's drawing ({differing} of {width * height} pixels differ)")
    return True


def check_picture8_border(calendar, session, dpi):
    """Picture8 spans the client area: its sunken border ends on the client area's last column,
    with the same two colours on the right as along its bottom."""
    client = tuple(int(v) for v in calendar.probe.ask("client").split())
    left, top, width, height = calendar.probe.rect("Picture8")
    check(left == client[0] and width == client[2],
          f"at {dpi} dpi Picture8 is as wide as the client area ({width} and {client[2]})")
    right = client[0] + client[2]
    middle = session.pixels(right - 2, top + height // 2, 2, 1)[0]
    bottom = [row[0] for row in session.pixels(left + width // 2, top + height - 2, 1, 2)]
    check(middle == bottom, f"and its right border shows whole in the client area's last columns "
                            f"(right edge {middle}, bottom edge {bottom})")


def check_whole_lines(calendar, session, dpi, fonts):
    """On 10 October 1582 the note is longer than Label1: only the lines that fit whole are
    drawn, none cut at the lower edge."""
    probe = calendar.probe
    steps = [("a1", "a1sopra", "1"), ("a2", "a2sopra", "5"), ("a3", "a3sopra", "8"),
             ("a4", "a4sopra", "2"), ("NMese", "Command2", "10"), ("g1", "Command7", "1"),
             ("g2", "Command6", "0")]
    reached = all(set_digit(calendar, *step) for step in steps)
    check(reached and probe.text("risultato") == "Giorno inesistente",
          f"at {dpi} dpi the spinners reach 10/10/1582, a day dropped by the reform "
          f"(shows {probe.text('risultato')!r})")
    client = tuple(int(v) for v in probe.ask("client").split())
    box = scaled_box(NOTE_BOX, dpi)
    rows = session.pixels(client[0] + box[0], client[1] + box[1], box[2], box[3])
    lines = row_runs(ink_rows(rows, rows[-1][0]))
    session.screenshot(os.path.join(calendar.args.screenshots,
                                    f"win32-{dpi}dpi-{fonts_name(fonts)}-1582.png"))
    tallest = max((last - first + 1 for first, last in lines), default=0)
    check(len(lines) >= 2 and lines[-1][1] < box[3] - 1 and
          all(last - first + 1 >= 0.6 * tallest for first, last in lines),
          f"with {fonts} at {dpi} dpi the note shows whole lines only, none cut by Label1's lower "
          f"edge (rows of ink {lines} in {box[3]} rows)")


def scaling(args):
    os.makedirs(args.screenshots, exist_ok=True)
    prefix = os.environ["WINEPREFIX"]
    installed = []
    bitmap_sizes = []
    try:
        for fonts in ("the desktop's fonts", "Wine's own fonts"):
            if fonts == "Wine's own fonts":
                installed = install_wine_fonts(prefix)
            for dpi in (96, 144, 192):
                set_dpi(prefix, dpi)
                session = WineSession(1000, 1300)
                calendar = None
                try:
                    calendar = Calendar(session, args, args.ra3)
                    check_frame(calendar, session, dpi)
                    for name, box in (("Picture4", RESULT_BOX), ("Command1", RETURN_BUTTON)):
                        rect = calendar.probe.rect(name)
                        left, top, width, height = scaled_box(box, dpi)
                        client = scaled_client(dpi)
                        expected = (client[0] + left, client[1] + top, width, height)
                        check(rect == expected, f"{name} is {expected[2]} x {expected[3]} at "
                                                f"{expected[0]}, {expected[1]} at {dpi} dpi (is {rect})")
                    check_picture8_border(calendar, session, dpi)
                    check_digit_height(calendar, session, dpi, fonts)
                    check_bold_arrows(calendar, session, dpi, fonts)
                    if check_bitmap_note(calendar, session, dpi, fonts):
                        bitmap_sizes.append((fonts, dpi))
                    session.screenshot(os.path.join(
                        args.screenshots, f"win32-{dpi}dpi-{fonts_name(fonts)}.png"))
                    check_whole_lines(calendar, session, dpi, fonts)
                    calendar.keys("alt+f", "e")
                    status = calendar.wait_exit()
                    check(status == 0, f"\"Esci\" at {dpi} dpi ends with status 0 (status {status})")
                finally:
                    if calendar:
                        calendar.close()
                    session.close()
        # Wine's own fonts give the bitmap face its 8 points at 96 dpi at least.
        check(("Wine's own fonts", 96) in bitmap_sizes,
              f"the bitmap \"MS Sans Serif\" was compared where it has 8 points ({bitmap_sizes})")
    finally:
        set_dpi(prefix, 96)
        for path in installed:
            os.remove(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ra3", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--vo2")
    parser.add_argument("--msaa")
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--scaling", action="store_true")
    args = parser.parse_args()
    for tool in ("xdotool", "xprop", "xwininfo", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run scripts/setup-debian")
    started = time.monotonic()
    if args.scaling:
        scaling(args)
    else:
        end_to_end(args)
    print(f"checks done in {time.monotonic() - started:.0f} s")
    checks.finish()


if __name__ == "__main__":
    main()
