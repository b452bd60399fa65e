#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3.exe under Wine in Xvfb, from outside: real clicks and keys through the X server,
the screen read back as pixels, and the program's windows and controls read by window_probe.exe
as any Windows program can read them.

Default run: title, frame and the client area's size and place; the start on today's local date
(in a time zone chosen so that it differs from the UTC date); a spinner that changes the weekday;
the month word that switches to the number; Tab, shift+Tab and the space bar on the push
buttons; the five boxes; "Programma Dos VO2" with and without
VO2.exe in a program folder named with blanks, "%", "&", "^", Italian and Cyrillic letters;
year 0; "Esci" and closing the window, each with status 0.

--scaling: the window at 144 and 192 dpi, the LogPixels of the Wine prefix.

Screenshots go to the folder given with --screenshots."""

import argparse
import datetime
import math
import os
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


class Probe:
    """window_probe.exe, one command a line."""

    def __init__(self, session, program):
        self.process = session.start(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)

    def ask(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit(f"window_probe.exe ended at {command!r}")
        return line.decode("utf-8").rstrip("\r\n")

    def ask_list(self, command):
        lines = [self.ask(command)]
        while lines[-1] != "end":
            line = self.process.stdout.readline().decode("utf-8").rstrip("\r\n")
            lines.append(line)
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
            _, title, statics, buttons, icons = line.split("\t")
            found.append({"title": unescape(title), "text": [unescape(s) for s in statics.split("|")],
                          "buttons": buttons.split("|") if buttons else [], "icons": int(icons)})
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


class Calendar:
    """One run of ra3.exe with the probe beside it."""

    def __init__(self, session, args, program, env=None, cwd=None):
        self.session = session
        started = time.monotonic()
        self.process = session.start(program, env=env or session.env, cwd=cwd,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.probe = Probe(session, args.probe)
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

    expected = scaled_box(CLIENT, dpi)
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


def check_month_switch(calendar, today):
    probe = calendar.probe
    calendar.click("meseparola")
    check(probe.label("NMese") == (True, str(today.month)) and probe.label("meseparola")[0] is False,
          f"a click on the month word shows the number {today.month} in its place "
          f"(number {probe.label('NMese')}, word visible {probe.label('meseparola')[0]})")
    calendar.click("NMese")
    check(probe.label("meseparola") == (True, MONTHS[today.month - 1]) and not probe.label("NMese")[0],
          "a click on the number shows the word again")


# The push buttons in reading order, top to bottom and left to right.
READING_ORDER = ["Command7", "Command6", "Command2", "a1sopra", "a2sopra", "a3sopra", "a4sopra",
                 "Command5", "Command4", "Command3", "a1sotto", "a2sotto", "a3sotto", "a4sotto",
                 "Command9", "Command8", "Command1"]


def check_focus_keys(calendar):
    """Tab walks round the push buttons in reading order, into Picture5 and Frame1 as well,
    shift+Tab walks back, and the space bar presses the button that has the focus. The walk
    starts at the button clicked last."""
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
    calendar.click("Command1")
    check(probe.label("Picture5")[0] and probe.text("risultato") in WEEKDAYS,
          "\"Ritorna al giorno corrente\" brings back today and the grid")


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
        check_month_switch(calendar, today)
        step('month word and number')
        check_focus_keys(calendar)
        step('focus keys')
        check_boxes(calendar, session, args)
        step('boxes')
        check_dos_edition(calendar, session, folder, report)
        step('DOS edition')
        check_year_zero(calendar, session, args, 96)
        step('year 0')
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


def scaling(args):
    os.makedirs(args.screenshots, exist_ok=True)
    prefix = os.environ["WINEPREFIX"]
    try:
        for dpi in (144, 192):
            set_dpi(prefix, dpi)
            session = WineSession(1000, 1300)
            calendar = None
            try:
                calendar = Calendar(session, args, args.ra3)
                check_frame(calendar, session, dpi)
                for name, box in (("Picture4", RESULT_BOX), ("Command1", RETURN_BUTTON)):
                    rect = calendar.probe.rect(name)
                    left, top, width, height = scaled_box(box, dpi)
                    client = scaled_box(CLIENT, dpi)
                    expected = (client[0] + left, client[1] + top, width, height)
                    check(rect == expected, f"{name} is {expected[2]} x {expected[3]} at "
                                            f"{expected[0]}, {expected[1]} at {dpi} dpi (is {rect})")
                session.screenshot(os.path.join(args.screenshots, f"win32-{dpi}dpi.png"))
                calendar.keys("alt+f", "e")
                status = calendar.wait_exit()
                check(status == 0, f"\"Esci\" at {dpi} dpi ends with status 0 (status {status})")
            finally:
                if calendar:
                    calendar.close()
                session.close()
    finally:
        set_dpi(prefix, 96)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ra3", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--vo2")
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
