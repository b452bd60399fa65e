#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 as a screen reader meets it on the desktop's accessibility bus (AT-SPI): run
inside a private D-Bus session (dbus-run-session), which starts the AT-SPI bus launcher on
demand, with QT_ACCESSIBILITY=1, in Xvfb. It prints the accessible tree, presses every button
by its Italian name through its action and reads the results back, switches the month
display through its action, walks to the chosen day, and counts the events that one press
sends. Everything is read while the event loop runs, as a screen reader reads: through the
cache that the events keep up to date.

Usage: dbus-run-session -- python3 at_spi_test.py path/to/ra3"""

import calendar
import datetime
import os
import sys
import time
from collections import Counter

import pyatspi
from gi.repository import GLib

from desktop_session import Checks, Desktop, require

BINARY = sys.argv[1]
WEEKDAYS = ["Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"]
MONTHS = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
          "settembre", "ottobre", "novembre", "dicembre"]
GROUPS = ["Risultato", "Giorno", "Mese", "Anno", "Calendario del mese", "Mese in griglia", "Note"]
HEADERS = ["lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"]
check = Checks()


class Date:
    """The date as the seven digits of the window hold it, and what the window must say of it:
    the weekday or the headline, and the notes. Reckoned with Python's own calendar, for the
    Gregorian years the buttons reach from today."""

    def __init__(self, day, month, year):
        self.g1, self.g2 = divmod(day, 10)
        self.month = month
        self.digits = [int(c) for c in f"{year:04d}"]

    def day(self):
        return 10 * self.g1 + self.g2

    def year(self):
        return int("".join(map(str, self.digits)))

    def result(self):
        year, month, day = self.year(), self.month, self.day()
        notes = "Calendario Gregoriano\n" + ("Anno bisestile\n" if calendar.isleap(year) else "")
        length = calendar.monthrange(year, month)[1]
        if day == 0:
            return "Giorno inesistente", notes + "Il giorno zero non esiste"
        if day > length:
            return "Giorno inesistente", notes + f"Il mese corrente è di {length} giorni"
        return WEEKDAYS[datetime.date(year, month, day).weekday()], notes

    def step_month(self, step):
        month = self.month + step
        year = self.year()
        if month == 13:
            month, year = 1, year + 1
        elif month == 0:
            month, year = 12, year - 1
        self.month = month
        self.digits = [int(c) for c in f"{year:04d}"]


# Each button by its Italian name, and what its press does to the date.
BUTTONS = [
    ("Aumenta le decine del giorno", lambda d: setattr(d, "g1", (d.g1 + 1) % 4)),
    ("Diminuisci le decine del giorno", lambda d: setattr(d, "g1", (d.g1 - 1) % 4)),
    ("Aumenta le unità del giorno", lambda d: setattr(d, "g2", (d.g2 + 1) % 10)),
    ("Diminuisci le unità del giorno", lambda d: setattr(d, "g2", (d.g2 - 1) % 10)),
    ("Aumenta il mese", lambda d: setattr(d, "month", d.month % 12 + 1)),
    ("Diminuisci il mese", lambda d: setattr(d, "month", (d.month - 2) % 12 + 1)),
    ("Mese successivo", lambda d: d.step_month(+1)),
    ("Mese precedente", lambda d: d.step_month(-1)),
] + [
    (f"{verb} le {place} dell'anno",
     lambda d, i=index, s=step: d.digits.__setitem__(i, (d.digits[i] + s) % 10))
    for index, place in enumerate(["migliaia", "centinaia", "decine", "unità"])
    for verb, step in (("Aumenta", +1), ("Diminuisci", -1))
]
RETURN_TO_TODAY = "Ritorna al giorno corrente"


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def action_index(node, name="Press"):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    names = [action.getName(i) for i in range(action.nActions)]
    return names.index(name) if name in names else None


class Session:
    def __init__(self, app):
        self.app = app
        self.events = []
        self.selections = []  # (path, 1 or 0) of each change of a cell's selected state
        self.last_event = time.monotonic()
        pyatspi.Registry.registerEventListener(self.on_event, "object", "window", "focus")

    def on_event(self, event):
        try:
            if event.source.get_application() != self.app:
                return
        except Exception:  # an event from an object already gone
            return
        self.events.append((event.type, event.source))
        if event.type == "object:state-changed:selected":
            self.selections.append((event.source.path, event.detail1))
        self.last_event = time.monotonic()

    def find(self, role, name, under=None):
        return [n for n, _ in walk(under or self.app) if n.getRoleName() == role and n.name == name]

    def one(self, role, name, under=None):
        found = self.find(role, name, under)
        check(len(found) == 1, f"one {role} named {name!r} (found {len(found)})")
        return found[0] if found else None

    def label(self, description, under=None):
        found = [n for n, _ in walk(under or self.app)
                 if n.getRoleName() == "label" and n.description == description]
        return found[0] if len(found) == 1 else None


def press(node):
    index = action_index(node)
    check(index is not None, f"{node.name!r} can be pressed")
    if index is not None:
        node.queryAction().doAction(index)


def quiet(session, settle=0.3, longest=5.0):
    """Yields to the event loop until no event has come for `settle` seconds."""
    start = time.monotonic()
    yield 150  # a pushed button clicks a moment after the press
    while time.monotonic() - session.last_event < settle and time.monotonic() - start < longest:
        yield 50


def until(condition, longest=5.0):
    """Yields to the event loop until the condition holds, or for `longest` seconds."""
    start = time.monotonic()
    while not condition() and time.monotonic() - start < longest:
        yield 20


def tree_lines(app):
    lines = []
    for node, depth in walk(app):
        lines.append("  " * depth + f"{node.getRoleName()} | {node.name!r} | {node.description!r}")
    return lines


def snapshot(app, fresh=False):
    """Name and description of every object: as a screen reader has them, through the cache
    that the events keep, or fresh from ra3."""
    read = {}
    for node, _ in walk(app):
        if fresh:
            node.clear_cache()
        read[node.path] = (node.name, node.description)
    return read


def scenario(session, today):
    app = session.app
    print("The accessible tree as a screen reader reads it (role | name | description):")
    for line in tree_lines(app):
        print("    " + line)

    # The containers are named groups, and so is the frame of the notes.
    for name in GROUPS:
        session.one("panel", name)
    for name in HEADERS:
        session.one("table column header", name)

    result = session.label("Giorno della settimana")
    notes = session.label("Note sulla data")
    digits = {key: session.label(description) for key, description in [
        ("g1", "Decine del giorno"), ("g2", "Unità del giorno"), ("a1", "Migliaia dell'anno"),
        ("a2", "Centinaia dell'anno"), ("a3", "Decine dell'anno"), ("a4", "Unità dell'anno")]}
    check(result is not None and notes is not None and all(digits.values()),
          "risultato, Label1 and the six digits are labels with their descriptions")
    if result is None or notes is None or not all(digits.values()):
        return
    grid = session.one("panel", "Mese in griglia")
    month_number = session.one("push button", "Mostra il mese in parole")

    def shown_month():
        return int(month_number.description.rsplit(" ", 1)[1]) if month_number else 0

    def read():
        return ((result.name, notes.name.replace("\n", "\\n")),
                (int(digits["g1"].name), int(digits["g2"].name), shown_month(),
                 [int(digits[k].name) for k in ("a1", "a2", "a3", "a4")]))

    def wanted(date):
        headline, note = date.result()
        return ((headline, note.replace("\n", "\\n")), (date.g1, date.g2, date.month, date.digits))

    def expect(date, what):
        """Waits for the window to read as the date says, as the events of the press arrive."""
        yield from until(lambda: read() == wanted(date))
        texts, shown = read()
        check((texts, shown) == wanted(date),
              f"{what}: reads {texts[0]!r} / {texts[1]!r} on "
              f"{shown[0]}{shown[1]}/{shown[2]}/{''.join(map(str, shown[3]))}")

    date = Date(today.day, today.month, today.year)
    yield from expect(date, "at start, today")

    # The chosen day: the one cell of the grid that says so.
    chosen = [n for n, _ in walk(grid) if n.description == "Giorno scelto"]
    check([n.name for n in chosen] == [str(today.day)],
          f"the grid marks today's day {today.day} as chosen (marked: {[n.name for n in chosen]})")

    # Every button, found by its name and pressed through its action.
    for name, step in BUTTONS:
        button = session.one("push button", name)
        if button is None:
            continue
        press(button)
        step(date)
        yield from expect(date, f"after pressing {name!r}")
    today_button = session.one("push button", RETURN_TO_TODAY)
    away = session.one("push button", "Aumenta il mese")
    if today_button and away:
        press(away)
        dict(BUTTONS)["Aumenta il mese"](date)
        yield from expect(date, "away from today")
        press(today_button)
        date = Date(today.day, today.month, today.year)
        yield from expect(date, f"after pressing {RETURN_TO_TODAY!r}")

    # The month display: its press action switches the word and the number.
    word = session.one("push button", "Mostra il mese in numero")
    number = session.one("push button", "Mostra il mese in parole")
    if word and number:
        check(showing(word) and not showing(number), "the month word shows, the number is hidden")
        check(word.description == f"Mese in parole: {MONTHS[today.month - 1]}",
              f"the month word's description says the month ({word.description!r})")
        press(word)
        yield from until(lambda: showing(number) and not showing(word))
        check(showing(number) and not showing(word),
              f"a press on the word shows the number ({number.description!r})")
        press(number)
        yield from until(lambda: showing(word) and not showing(number))
        check(showing(word) and not showing(number), "a press on the number shows the word again")

    # The events of one press, and whether what is read afterwards is what the window shows.
    button = session.one("push button", "Aumenta le unità dell'anno")
    before = snapshot(app)
    session.events.clear()
    press(button)
    yield from quiet(session)
    events = list(session.events)
    cached = snapshot(app)
    fresh = snapshot(app, fresh=True)
    step = dict(BUTTONS)["Aumenta le unità dell'anno"]
    step(date)
    yield from expect(date, "after one more press of 'Aumenta le unità dell'anno'")
    check(cached == fresh, "what a screen reader has read since is what the window shows "
          f"({sum(cached[p] != fresh[p] for p in fresh)} objects read stale)")
    chosen = [n.name for n, _ in walk(grid) if n.description == "Giorno scelto"]
    check(chosen == [str(date.day())], f"the grid marks day {date.day()} of the new year ({chosen})")

    kinds = Counter(kind for kind, _ in events)
    print(f"One press of 'Aumenta le unità dell'anno' sent {len(events)} events:")
    for kind, count in sorted(kinds.items()):
        print(f"    {count:3d} {kind}")
    by_source = Counter((kind, source.path) for kind, source in events)
    check(all(count == 1 for count in by_source.values()),
          "no object sends the same event twice for one press")
    # A day cell that comes into the month's table or leaves it is in one snapshot only; its
    # caption changed with it.
    moved = set(before) ^ set(fresh)
    renamed = {p for p in fresh if before.get(p, fresh[p])[0] != fresh[p][0]}
    named = {source.path for kind, source in events if kind == "object:property-change:accessible-name"}
    check(named - moved == renamed, f"exactly the {len(renamed)} objects whose name changed raise a "
          f"name change ({len(named - moved)} did)")
    check(named & moved == moved, f"each of the {len(moved)} day cells that came into the table or "
          f"left it raises a name change ({len(named & moved)} did)")
    redescribed = {p for p in fresh if before.get(p, fresh[p])[1] != fresh[p][1]}
    described = {source.path for kind, source in events
                 if kind == "object:property-change:accessible-description"}
    check(described - moved == redescribed,
          f"exactly the {len(redescribed)} objects whose description changed say so "
          f"({len(described - moved)} did)")
    check(sum(1 for kind, source in events
              if source.path == result.path and kind.startswith("object:property-change")) == 1,
          "risultato is announced once")
    note_changed = before[notes.path][0] != fresh[notes.path][0]
    check(sum(1 for kind, source in events
              if source.path == notes.path and kind.startswith("object:property-change"))
          == (1 if note_changed else 0),
          f"Label1 is announced {'once' if note_changed else 'not at all: its text stayed'}")

    # The month as a table, month after month up to one that begins on a Monday, whose first
    # row heads every column: each step moves the selection from the chosen day's cell of the
    # month before to its cell of the month after, and tells of both.
    step_month = session.one("push button", "Mese successivo")
    node, cells = month_table(session, grid, date)
    if node is not None:
        print("The month's table as the table interface reads it (row, column: day, header):")
        table = node.queryTable()
        for day in (1, 2, date.day()):
            if day in cells:
                index = cells[day].getIndexInParent()
                row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
                header = table.getColumnHeader(column)
                print(f"    ({row}, {column}): {cells[day].name!r}, under "
                      f"{header.name if header else '(no cell in the first row)'!r}, "
                      f"{'selected' if cells[day].getState().contains(pyatspi.STATE_SELECTED) else 'not selected'}")
    for _ in range(14):
        if step_month is None or node is None:
            break
        before = cells.get(date.day())
        session.selections.clear()
        press(step_month)
        date.step_month(+1)
        yield from expect(date, "after pressing 'Mese successivo'")
        yield from quiet(session)
        node, cells = month_table(session, grid, date)
        after = cells.get(date.day())
        wanted_events = set()
        if before is not None and (after is None or before.path != after.path):
            wanted_events.add((before.path, 0))
        if after is not None and (before is None or before.path != after.path):
            wanted_events.add((after.path, 1))
        check(sorted(session.selections) == sorted(wanted_events),
              f"{MONTHS[date.month - 1]} {date.year()}: the selection moves with one event for each "
              f"cell it leaves or reaches ({len(session.selections)} events, {len(wanted_events)} wanted)")
        if calendar.monthrange(date.year(), date.month)[0] == 0:
            break


def month_table(session, grid, date):
    """Reads the month's table over the table interface and checks it against the calendar:
    its name, its size, each day at its row and column under its weekday, no cell where no
    day is, the chosen day the one selected cell. Returns the table and its cell of each day."""
    tables = [n for n, _ in walk(grid) if n.getRoleName() == "table"]
    check(len(tables) == 1, f"the grid holds one table ({len(tables)})")
    if len(tables) != 1:
        return None, {}
    node = tables[0]
    table = node.queryTable()
    year, month = date.year(), date.month
    first, length = calendar.monthrange(year, month)  # first: 0 for Monday
    rows = (first + length + 6) // 7
    what = f"{MONTHS[month - 1]} {year}"
    check(node.name == f" {MONTHS[month - 1].upper()} {year}",
          f"{what}: the table is named by the grid title ({node.name!r})")
    check((table.nRows, table.nColumns) == (rows, 7),
          f"{what}: {rows} rows of 7 columns ({table.nRows} x {table.nColumns})")
    check(node.childCount == 7 + length,
          f"{what}: the table holds the 7 headers and {length} days, no empty cell ({node.childCount})")
    cells, wrong = {}, []
    for place in range(rows * 7):
        row, column = divmod(place, 7)
        cell = table.getAccessibleAt(row, column)
        day = place - first + 1
        if not 1 <= day <= length:
            if cell is not None:
                wrong.append(f"({row}, {column}) holds {cell.name!r}, where no day is")
            continue
        if cell is None:
            wrong.append(f"no cell for day {day} at ({row}, {column})")
            continue
        cells[day] = cell
        index = cell.getIndexInParent()
        read = (cell.getRoleName(), cell.name, table.getRowAtIndex(index), table.getColumnAtIndex(index))
        if read != ("table cell", str(day), row, column):
            wrong.append(f"day {day} reads {read}, not at ({row}, {column})")
        # A column's header comes through the cell of the first row under it.
        if row == 0:
            header = table.getColumnHeader(column)
            if header is None or header.name != HEADERS[column] or header.getRoleName() != "table column header":
                wrong.append(f"column {column} is headed by {header.name if header else None!r}")
        selected = cell.getState().contains(pyatspi.STATE_SELECTED)
        if selected != (day == date.day()):
            wrong.append(f"day {day} is {'' if selected else 'not '}selected")
    check(not wrong, f"{what}: every day at its row and column under its weekday, the chosen day "
          f"{date.day()} selected ({'; '.join(wrong[:4])})")
    return node, cells


def run(scenario_steps):
    """Runs the scenario's steps inside the event loop; each yield waits that many ms."""
    def step():
        try:
            delay = next(scenario_steps)
        except StopIteration:
            pyatspi.Registry.stop()
            return False
        except Exception:
            pyatspi.Registry.stop()
            raise
        GLib.timeout_add(delay, step)
        return False
    GLib.idle_add(step)
    pyatspi.Registry.start()


def find_application(seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "ra3" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"ra3 did not appear on the accessibility bus within {seconds} s")


def main():
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run me inside a private session bus: dbus-run-session -- python3 at_spi_test.py ra3")
    require("Xvfb", "xdotool", "xprop", "/usr/libexec/at-spi-bus-launcher")
    desktop = Desktop(extra_env={"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        today = datetime.date.today()
        desktop.start(BINARY)
        session = Session(find_application())
        run(scenario(session, today))
        check(datetime.date.today() == today, "the day did not change during the run")
    finally:
        desktop.close(bool(check.failures))
    check.finish()


if __name__ == "__main__":
    main()
