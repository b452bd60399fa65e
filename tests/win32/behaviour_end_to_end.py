#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3.exe under Wine in Xvfb, from outside, as a user and a screen reader meet it: real
clicks and keys through the X server, the program's windows and controls read by
window_probe.exe as any Windows program can read them, and the labels, which the containers
paint, as a screen reader reads them (children of their container's accessible object). What
each caption must show, what each press does and what a reader must hear come from the
independent calendar tests/oracle.py.

Title, frame and the client area's size and place; the start on today's local date (in a time
zone chosen so that it differs from the UTC date); a spinner that changes the weekday; the
window as a screen reader reads it and presses it through the system's accessibility layer
(msaa_probe.exe), every push button pressed that way on a walk to a Julian leap day and the
month of the reform, the labels at their designed places and the hidden ones marked invisible;
the month word that switches to the number; Tab, shift+Tab and the space bar on the push
buttons and the month display; the five boxes; "Programma Dos VO2" with and without VO2.exe in
a program folder named with blanks, "%", "&", "^", Italian and Cyrillic letters; year 0; the
note of a day dropped by the reform; "Esci" and closing the window, each with status 0.

Screenshots and what the reader read go to the folder given with --screenshots."""

import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # tests/win32 and tests/
import oracle  # noqa: E402
from session import WineSession, wait_for  # noqa: E402
from win32_session import (TO_THE_REFORM, Calendar, ScreenReader, check, check_frame, checks,  # noqa: E402
                           date_of, local_date, local_zone, main, scaled_box, set_digit, step,
                           to_year_zero, unescape, windows_path)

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
# Blanks, a lone "%", "&", "^", Italian and Cyrillic letters: no single ANSI code page has them
# all, and a command shell would take "%", "&" and "^" for its own.
PROGRAM_FOLDER = "Calendario 100% sì & no ^ però Календарь"


def check_today(calendar, today):
    probe = calendar.probe
    wanted = oracle.captions(*date_of(today))
    shown = {name: probe.label(name) for name in ("a1", "a2", "a3", "a4", "g1", "g2", "NMese",
                                                   "meseparola", "risultato")}
    digits = "".join(shown[n][1] for n in ("a1", "a2", "a3", "a4", "g1", "g2"))
    check(digits == f"{today.year:04d}{today.day:02d}",
          f"opens on today's local date {today} (year and day digits {digits!r})")
    check(shown["meseparola"] == (True, wanted["meseparola"]) and shown["NMese"][0] is False,
          f"the month is shown as the word {wanted['meseparola']!r} (shows {shown['meseparola']}, "
          f"number {shown['NMese']})")
    check(shown["risultato"] == (True, wanted["risultato"]),
          f"the weekday is {wanted['risultato']!r} (is {shown['risultato'][1]!r})")


def check_spinner(calendar, today):
    """A click on the year's units "+" steps the year, 9 round to 0, and the headline reads what
    the oracle says of the new date: a weekday, or that the date does not exist."""
    probe = calendar.probe
    before = probe.text("risultato")
    stepped = oracle.press("a4sopra", date_of(today))
    year, wanted = stepped[0], oracle.captions(*stepped)
    calendar.click("a4sopra")
    after = wait_for(lambda: probe.text("risultato") != before and probe.text("risultato"), 5)
    check(probe.text("a4") == wanted["a4"], f"a click on the year's \"+\" makes the year {year}")
    if wanted["risultatoColour"] == oracle.BLUE:
        check(after == wanted["risultato"] and after != before,
              f"and the weekday {wanted['risultato']!r}, which was {before!r} (shows {after!r})")
    else:
        check(after == wanted["risultato"],
              f"{today.day}/{today.month}/{year} does not exist (shows {after!r})")
    calendar.click("a4sotto")
    check(probe.text("risultato") == before, "the year's \"-\" brings the weekday back")


# The roles and states of the system's accessibility layer.
ROLE_GROUPING, ROLE_TABLE, ROLE_COLUMN_HEADER, ROLE_CELL = 20, 24, 25, 29
ROLE_STATIC_TEXT, ROLE_PUSH_BUTTON = 41, 43
STATE_SELECTED = 0x2


def open_reader(calendar, args):
    """msaa_probe.exe beside the calendar, or None when it finds no window."""
    reader = ScreenReader(calendar.session, args.msaa, calendar.process)
    if reader.ask("wait") != "ok":
        check(False, "msaa_probe.exe finds the calendar's window")
        reader.close()
        return None
    return reader


def day_cells(year, month):
    """The cells that show a day in the month, by day: (cell, row, column), from the oracle's
    grid."""
    cells = oracle.month_cells(year, month, 1)[0]
    return {int(caption): (f"Label2_{index + 1}", index // 7, index % 7)
            for index, caption in enumerate(cells) if caption}


def check_month_table(reader, args, today):
    """The month as a reader walks its table: named by the title, the seven weekday headers,
    a cell for each day of the month and none for the empty places, each cell under the header
    of its weekday, with the day a week before above it, a week after below it, and the days
    before and after it on either side within its row; the chosen day the one selected. Against
    the oracle."""
    rows = reader.ask_list("table")
    with open(os.path.join(args.screenshots, "win32-msaa-table.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(rows) + "\n")
    head = rows[0].split("\t")
    captions = oracle.captions(*date_of(today))
    cells = day_cells(today.year, today.month)
    chosen = f"Label2_{captions['chosenCell']}"
    check(head[:3] == ["table", str(ROLE_TABLE), captions["Label2_0"]] and
          head[4] == oracle.GROUPS["Picture5"] and head[5] == chosen,
          f"Picture5 reads as a table named {captions['Label2_0']!r} with {chosen} selected ({head})")
    read = {}
    for row in rows[1:]:
        name, role, caption, state, up, down, left, right, header = row.split("\t")
        read[name] = (int(role), caption, int(state, 16), up, down, left, right, header)
    headers = {f"Label2_{38 + c}": oracle.HEADER_NAMES[c] for c in range(7)}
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
                  by_place.get((row, column + 1), "-"), oracle.HEADER_NAMES[column],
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
    wanted = [[str(ROLE_PUSH_BUTTON), oracle.BUTTON_NAMES["Command9"], "0", rect("Command9")],
              [str(ROLE_PUSH_BUTTON), oracle.BUTTON_NAMES["Command8"], "0", rect("Command8")]]
    check([o[:2] + o[3:] for o in objects] == [w[:2] + w[3:] for w in wanted],
          f"Picture5 gives its buttons as objects among its children, at their places ({objects})")
    numbered = {f"Picture5 {n}": reader.ask(f"child Picture5 {n}").split("\t") for n in (46, 47)}
    numbered.update({f"Frame1 {n}": reader.ask(f"child Frame1 {n}").split("\t") for n in (2, 3)})
    frame = probe.rect("Frame1")
    seen = {k: (int(v[0]), v[1], v[3]) for k, v in numbered.items()}
    names = oracle.BUTTON_NAMES
    expected = {"Picture5 46": (ROLE_PUSH_BUTTON, names["Command9"], rect("Command9")),
                "Picture5 47": (ROLE_PUSH_BUTTON, names["Command8"], rect("Command8")),
                "Frame1 2": (ROLE_PUSH_BUTTON, names["Command1"], rect("Command1")),
                "Frame1 3": (ROLE_GROUPING, "Note:", " ".join(str(v) for v in frame))}
    check(seen == expected, f"children 46 and 47 of Picture5 and 2 and 3 of Frame1 are the buttons "
                            f"and the group box, with their names and places (read {seen})")
    # Past the last label the next child is the first button; the button with the keyboard
    # focus is the container's focused child.
    after_labels = [reader.ask("next Picture5 45"), reader.ask("next Frame1 1")]
    calendar.click("Command8")
    calendar.click("Command9")  # back to the month shown before, with the focus on "<"
    focused = [probe.ask("focus"), reader.ask("focus Picture5")]
    check(after_labels == [f"object\t{names['Command9']}", f"object\t{names['Command1']}"] and
          focused == ["Command9", f"object\t{names['Command9']}"],
          f"after the labels a reader goes on to the buttons, and finds the one with the focus "
          f"(next: {after_labels}; focus on {focused})")


def check_cell_events(calendar, reader, today):
    """When the chosen day moves, a reader hears of the old cell's and the new cell's new
    description, and that the new cell is selected."""
    day = today.day
    step, undo, other = ("Command6", "Command4", day + 1) if day % 10 != 9 else ("Command4", "Command6", day - 1)
    cells = day_cells(today.year, today.month)
    if other not in cells:
        step, undo, other = "Command4", "Command6", day - 1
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
        wrong = [n for n, wanted in oracle.BUTTON_NAMES.items()
                 if (tree.get(n, {}).get("name"), tree.get(n, {}).get("role")) != (wanted, ROLE_PUSH_BUTTON)
                 or not tree[n]["action"]]
        check(not wrong, f"the 17 push buttons read their names as buttons with a default action "
                         f"(wrong: {[(n, tree.get(n)) for n in wrong]})")
        headers = [(tree[f"Label2_{38 + i}"]["name"], tree[f"Label2_{38 + i}"]["role"]) for i in range(7)]
        check(headers == [(h, ROLE_COLUMN_HEADER) for h in oracle.HEADER_NAMES],
              f"the weekday headers read as column headers lunedì to domenica ({headers})")
        groups = {n: (tree[n]["name"], tree[n]["role"]) for n in oracle.GROUPS}
        groups.pop("Picture5")  # a table, read below
        check(groups == {n: (g, ROLE_GROUPING) for n, g in oracle.GROUPS.items() if n != "Picture5"},
              f"the containers read as named groups ({groups})")
        captions = oracle.captions(*date_of(today))
        chosen = [n for n, facts in tree.items() if facts["description"] == oracle.CHOSEN_DAY_DESCRIPTION]
        wanted = f"Label2_{captions['chosenCell']}"
        check(chosen == [wanted] and tree[wanted]["name"] == str(today.day) and
              tree[wanted]["role"] == ROLE_CELL and tree[wanted]["state"] & STATE_SELECTED,
              f"only the chosen day {wanted} is described as chosen ({chosen}, {tree.get(wanted)})")
        check(tree["risultato"]["name"] == captions["risultato"] and
              tree["risultato"]["description"] == oracle.LABEL_DESCRIPTIONS["risultato"],
              f"the headline reads the weekday ({tree['risultato']})")
        # The labels are no windows: each is a child of its container's accessible object, at
        # its place in the design, hidden ones marked invisible.
        # The cells that show no day are no children.
        days = {cell for cell, _, _ in day_cells(today.year, today.month).values()}
        blank = {f"Label2_{i}" for i in range(1, 38)} - days
        missing = [n for n in LABEL_NAMES if n not in tree and n not in blank]
        check(not missing and not blank & set(tree),
              f"every label is a child of its container's accessible object, but the empty cells "
              f"(missing: {missing}; empty cells read: {sorted(blank & set(tree))})")
        classes = sorted(c.lower() for c in calendar.probe.ask_list("children"))
        wanted = sorted(["button"] * (len(oracle.BUTTON_NAMES) + 1) + ["ra3.box"] * len(oracle.GROUPS))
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
              (ROLE_PUSH_BUTTON, *oracle.month_display("meseparola", today.month))
              and word["action"], f"the month word is a button that says what it shows ({word})")

        check(reader.ask("press meseparola") == "ok" and
              wait_for(lambda: calendar.probe.label("NMese")[0], 5),
              "its default action shows the month number, as a click does")
        swapped = reader.tree()
        number = swapped["NMese"]
        check((number["name"], number["description"]) == oracle.month_display("NMese", today.month)
              and not number["state"] & STATE_INVISIBLE
              and swapped["meseparola"]["state"] & STATE_INVISIBLE,
              f"and the number then says what it shows, and is the one marked visible ({number})")
        check(reader.ask("press NMese") == "ok" and
              wait_for(lambda: calendar.probe.label("meseparola")[0], 5),
              "the number's default action shows the word again")

        # One year step: the names that change, against the events.
        before = reader.tree()
        reader.ask("watch")
        year = oracle.press("a4sopra", date_of(today))[0]
        stepped = oracle.captions(year, today.month, today.day)
        pressed = reader.ask("press a4sopra")
        wait_for(lambda: calendar.probe.text("a4") == stepped["a4"], 5)
        events = [e.split("\t")[1] for e in reader.ask_list("events") if e.startswith("name\t")]
        after = reader.tree()
        # A cell that comes to show a day, or shows none any more, changes its name too.
        changed = sorted(n for n in set(after) | set(before)
                         if after.get(n, {}).get("name") != before.get(n, {}).get("name"))
        check(pressed == "ok" and after["risultato"]["name"] == stepped["risultato"] and
              after["a4"]["name"] == stepped["a4"],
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


class OffTrack(Exception):
    """The window no longer shows the date the presses stepped to."""


def check_presses(calendar, reader, today):
    """Every push button pressed by its default action through the accessibility layer: after
    each press the digits show the stepped date, the headline reads what the oracle says of it
    and only its day cell is described as chosen. The presses go to 29 February 1100, which only
    the Julian calendar has, then to 2100, where it does not exist, to 2000, where it does, and
    to the month of the reform: its last Julian day, a day it dropped, its first Gregorian day
    and the Julian month before it."""
    date = date_of(today)
    pressed = set()
    presses = [0]
    wrong = []

    def digits_of(tree):
        return (tree["a1"]["name"] + tree["a2"]["name"] + tree["a3"]["name"] + tree["a4"]["name"],
                tree["g1"]["name"] + tree["g2"]["name"], tree["meseparola"]["description"])

    def press(name):
        nonlocal date
        pressed.add(name)
        presses[0] += 1
        date = oracle.press(name, date, date_of(today))
        captions = oracle.captions(*date)
        answer = reader.ask(f"press {name}")
        shown = (captions["a1"] + captions["a2"] + captions["a3"] + captions["a4"],
                 captions["g1"] + captions["g2"], oracle.month_display("meseparola", date[1])[1])
        wait_for(lambda: digits_of(reader.tree()) == shown, 5)
        tree = reader.tree()
        chosen = [n for n in (f"Label2_{i}" for i in range(1, 38))
                  if tree.get(n, {}).get("description") == oracle.CHOSEN_DAY_DESCRIPTION]
        cell = f"Label2_{captions['chosenCell']}" if captions.get("chosenCell") else None
        seen = (answer, digits_of(tree), tree["risultato"]["name"], chosen,
                tree.get(cell, {}).get("name") if cell else None)
        wanted = ("ok", shown, captions["risultato"], [cell] if cell else [], str(date[2]) if cell else None)
        if not captions["gridShown"]:  # the grid is hidden with its cells
            seen, wanted = seen[:3], wanted[:3]
        if seen != wanted:  # the date the window shows is no longer the one stepped here
            wrong.append(f"{name} to {date[2]:02d}/{date[1]:02d}/{date[0]:04d}: {seen}, wanted {wanted}")
            raise OffTrack

    def steer(target):
        """Presses the spinners, each the shorter way round, until the digits compose `target`."""
        for element, size in (("g1", 4), ("g2", 10), ("NMese", 12), ("a1", 10), ("a2", 10),
                              ("a3", 10), ("a4", 10)):
            up, down = (next(button for button, spin in oracle.SPINNERS.items() if spin == (element, step))
                        for step in (+1, -1))
            while distance := (int(oracle.captions(*target)[element])
                               - int(oracle.captions(*date)[element])) % size:
                press(up if distance <= size // 2 else down)

    try:
        steer((1100, 2, 29))
        for name in ("a1sopra", "a2sotto", "Command8", "Command9", "Command4", "Command5", "Command7",
                     "Command6", "a3sopra", "a3sotto", "a4sopra", "a4sotto", "Command3", "Command2"):
            press(name)
        for target in ((1582, 10, 4), (1582, 10, 5), (1582, 10, 15)):
            steer(target)
        for name in ("Command9", "Command8", oracle.RETURN_TO_TODAY):
            press(name)
    except OffTrack:
        calendar.click("Command1")  # back to today for the checks that follow
    check(not wrong, f"each press by the default action steps the date, and the weekday and the "
                     f"chosen day follow the calendar ({presses[0]} presses, {len(wrong)} wrong: {wrong})")
    missing = sorted(set(oracle.BUTTON_NAMES) - pressed)
    check(not missing, f"all 17 push buttons were pressed (not: {missing})")


def check_month_switch(calendar, today):
    probe = calendar.probe
    calendar.click("meseparola")
    check(probe.label("NMese") == (True, str(today.month)) and probe.label("meseparola")[0] is False,
          f"a click on the month word shows the number {today.month} in its place "
          f"(number {probe.label('NMese')}, word visible {probe.label('meseparola')[0]})")
    calendar.click("NMese")
    check(probe.label("meseparola") == (True, oracle.MONTHS[today.month - 1]) and not probe.label("NMese")[0],
          "a click on the number shows the word again")


# The push buttons in reading order, top to bottom and left to right, with the month display
# (the word, as the window opens) right after the month's "-".
READING_ORDER = ["Command7", "Command6", "Command2", "a1sopra", "a2sopra", "a3sopra", "a4sopra",
                 "Command5", "Command4", "Command3", "meseparola", "a1sotto", "a2sotto",
                 "a3sotto", "a4sotto", "Command9", "Command8", "Command1"]


def tab_to(calendar, name):
    """Tab until `name` has the keyboard focus, once round the window at most."""
    calendar.session.xdotool("windowfocus", "--sync", calendar.x_window)
    for _ in READING_ORDER:
        if calendar.probe.ask("focus") == name:
            return
        calendar.session.xdotool("key", "Tab")
        time.sleep(0.1)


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
    tab_to(calendar, "a4sotto")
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
        tab_to(calendar, "meseparola")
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
    tab_to(calendar, "Command3")
    word = tuple(int(v) for v in probe.ask("visible meseparola").split())
    unfocused = session.pixels(*word)
    session.xdotool("key", "Tab")
    focused = wait_for(lambda: probe.ask("focus") == "meseparola", 3)
    check(focused, f"Tab after the month's \"-\" reaches the month word (focus on {probe.ask('focus')})")
    marked = wait_for(lambda: (shown := session.pixels(*word)) != unfocused and shown, 3)
    check(marked, "the month word shows the focus mark while it has the focus")
    for key, shown, hidden, caption in (("space", "NMese", "meseparola", str(today.month)),
                                        ("Return", "meseparola", "NMese", oracle.MONTHS[today.month - 1])):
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


def check_year_zero(calendar, args, today):
    """Year 0 hides the grid and its "<" and ">"; "Ritorna al giorno corrente" brings back
    today with the grid."""
    probe = calendar.probe
    to_year_zero(calendar)
    check(not probe.label("Picture5")[0], "in year 0 the month grid is hidden")
    check_hidden_to_reader(calendar, args, today)
    calendar.click(oracle.RETURN_TO_TODAY)
    wanted = oracle.captions(*date_of(today))["risultato"]
    check(probe.label("Picture5")[0] and probe.text("risultato") == wanted,
          f"\"Ritorna al giorno corrente\" brings back today, {wanted!r}, and the grid "
          f"(shows {probe.text('risultato')!r})")


def check_hidden_to_reader(calendar, args, today):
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
              probe.text("risultato") == oracle.captions(0, today.month, today.day)["risultato"],
              f"their default action does nothing (answers {answers}; month {months})")
    finally:
        reader.close()


def check_reform_note(calendar, args):
    """On 10 October 1582 the note is longer than Label1 shows: a reader hears it whole, as its
    description."""
    probe = calendar.probe
    reached = all(set_digit(calendar, *step) for step in TO_THE_REFORM)
    reader = open_reader(calendar, args)
    if not reader:
        return
    try:
        note = reader.tree()["Label1"]
        whole = probe.text("Label1")
        wanted = oracle.captions(1582, 10, 10)
        check(reached and probe.text("risultato") == wanted["risultato"] and
              note["description"] == whole == wanted["Label1"] and
              whole != oracle.LABEL_DESCRIPTIONS["Label1"],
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
        today = local_date(zone)
        check_frame(calendar, session, 96)
        step('title, frame and client area')
        check_today(calendar, today)
        step('today')
        check_spinner(calendar, today)
        step('spinner')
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
        check_year_zero(calendar, args, today)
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


if __name__ == "__main__":
    main(end_to_end, __doc__, "--vo2", "--msaa")
