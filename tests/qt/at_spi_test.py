#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 as a screen reader meets it on the desktop's accessibility bus (AT-SPI): run
inside a private D-Bus session (dbus-run-session), which starts the AT-SPI bus launcher on
demand, with QT_ACCESSIBILITY=1, in Xvfb. It prints the accessible tree, presses every button
by its Italian name through its action and reads the results back, switches the month
display through its action, walks to the chosen day, and counts the events that one press
sends, and steps back to the Julian calendar and the month of the reform. Everything is read
while the event loop runs, as a screen reader reads: through the cache that the events keep up
to date; what it must read, names and dates, comes from the independent calendar tests/oracle.py.

Usage: dbus-run-session -- python3 at_spi_test.py path/to/ra3"""

import datetime
import os
import sys
import time
from collections import Counter

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import oracle  # noqa: E402
from desktop_session import Checks, Desktop, require  # noqa: E402

BINARY = sys.argv[1]
check = Checks()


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
    for name in oracle.GROUPS.values():
        session.one("panel", name)
    for name in oracle.HEADER_NAMES:
        session.one("table column header", name)

    labels = {element: session.label(description)
              for element, description in oracle.LABEL_DESCRIPTIONS.items()}
    check(all(labels.values()), "risultato, Label1 and the six digits are labels with their descriptions "
          f"(missing: {[element for element, label in labels.items() if label is None]})")
    if not all(labels.values()):
        return
    grid = session.one("panel", oracle.GROUPS["Picture5"])
    month_number = session.one("push button", oracle.MONTH_DISPLAY["NMese"][0])

    def shown_month():
        return int(month_number.description.rsplit(" ", 1)[1]) if month_number else 0

    def read():
        return ((labels["risultato"].name, labels["Label1"].name.replace("\n", "\\n")),
                (int(labels["g1"].name), int(labels["g2"].name), shown_month(),
                 [int(labels[k].name) for k in ("a1", "a2", "a3", "a4")]))

    def wanted(date):
        captions = oracle.captions(*date)
        return ((captions["risultato"], captions["Label1"].replace("\n", "\\n")),
                (int(captions["g1"]), int(captions["g2"]), int(captions["NMese"]),
                 [int(captions[k]) for k in ("a1", "a2", "a3", "a4")]))

    def expect(date, what):
        """Waits for the window to read as the oracle says of the date, as the events of the
        press arrive; tells whether it does."""
        yield from until(lambda: read() == wanted(date))
        texts, shown = read()
        return check((texts, shown) == wanted(date),
                     f"{what}: reads {texts[0]!r} / {texts[1]!r} on "
                     f"{shown[0]}{shown[1]}/{shown[2]}/{''.join(map(str, shown[3]))}")

    def chosen_cells():
        return [n.name for n, _ in walk(grid) if n.description == oracle.CHOSEN_DAY_DESCRIPTION]

    def wanted_chosen(date):
        cells, chosen = oracle.month_cells(*date)
        return [cells[chosen - 1]] if chosen else []

    date = (today.year, today.month, today.day)
    yield from expect(date, "at start, today")

    # The chosen day: the one cell of the grid that says so.
    check(chosen_cells() == wanted_chosen(date),
          f"the grid marks today's day {today.day} as chosen (marked: {chosen_cells()})")

    def push(button):
        """Presses a button found by its name, and waits for the date that the press makes."""
        nonlocal date
        name = oracle.BUTTON_NAMES[button]
        node = session.one("push button", name)
        if node is None:
            return False
        press(node)
        date = oracle.press(button, date, (today.year, today.month, today.day))
        return (yield from expect(date, f"after pressing {name!r}"))

    # Every button, found by its name and pressed through its action.
    for button in oracle.BUTTON_NAMES:
        if button != oracle.RETURN_TO_TODAY:
            yield from push(button)
    yield from push("Command2")  # away from today
    yield from push(oracle.RETURN_TO_TODAY)

    # The month display: its press action switches the word and the number.
    word = session.one("push button", oracle.MONTH_DISPLAY["meseparola"][0])
    number = month_number
    if word and number:
        check(showing(word) and not showing(number), "the month word shows, the number is hidden")
        description = oracle.month_display("meseparola", today.month)[1]
        check(word.description == description,
              f"the month word's description says the month ({word.description!r}, wanted {description!r})")
        press(word)
        yield from until(lambda: showing(number) and not showing(word))
        check(showing(number) and not showing(word),
              f"a press on the word shows the number ({number.description!r})")
        press(number)
        yield from until(lambda: showing(word) and not showing(number))
        check(showing(word) and not showing(number), "a press on the number shows the word again")

    # The events of one press, and whether what is read afterwards is what the window shows.
    button = session.one("push button", oracle.BUTTON_NAMES["a4sopra"])
    before = snapshot(app)
    session.events.clear()
    press(button)
    yield from quiet(session)
    events = list(session.events)
    cached = snapshot(app)
    fresh = snapshot(app, fresh=True)
    date = oracle.press("a4sopra", date)
    yield from expect(date, f"after one more press of {oracle.BUTTON_NAMES['a4sopra']!r}")
    check(cached == fresh, "what a screen reader has read since is what the window shows "
          f"({sum(cached[p] != fresh[p] for p in fresh)} objects read stale)")
    check(chosen_cells() == wanted_chosen(date),
          f"the grid marks day {date[2]} of the new year ({chosen_cells()})")

    kinds = Counter(kind for kind, _ in events)
    print(f"One press of {oracle.BUTTON_NAMES['a4sopra']!r} sent {len(events)} events:")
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
    result, notes = labels["risultato"], labels["Label1"]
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
    step_month = session.one("push button", oracle.BUTTON_NAMES["Command8"])
    node, cells = month_table(session, grid, date)
    if node is not None:
        print("The month's table as the table interface reads it (row, column: day, header):")
        table = node.queryTable()
        for day in (1, 2, date[2]):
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
        before = cells.get(date[2])
        session.selections.clear()
        if not (yield from push("Command8")):
            break
        yield from quiet(session)
        node, cells = month_table(session, grid, date)
        after = cells.get(date[2])
        wanted_events = set()
        if before is not None and (after is None or before.path != after.path):
            wanted_events.add((before.path, 0))
        if after is not None and (before is None or before.path != after.path):
            wanted_events.add((after.path, 1))
        check(sorted(session.selections) == sorted(wanted_events),
              f"{oracle.MONTHS[date[1] - 1]} {date[0]}: the selection moves with one event for each "
              f"cell it leaves or reaches ({len(session.selections)} events, {len(wanted_events)} wanted)")
        if oracle.weekday(date[0], date[1], 1) == 1:
            break

    # Back to the Julian calendar by the digits' spinners, every date on the way read against
    # the oracle, to the month of the reform: its last Julian day, a day it dropped and its
    # first Gregorian day, then the Julian month before it and back.
    def steer(target):
        """Presses the spinners, each the shorter way round, until the digits compose `target`."""
        for element, size in (("a1", 10), ("a2", 10), ("a3", 10), ("a4", 10), ("NMese", 12),
                              ("g1", 4), ("g2", 10)):
            up, down = (next(button for button, spin in oracle.SPINNERS.items() if spin == (element, step))
                        for step in (+1, -1))
            while distance := (int(oracle.captions(*target)[element])
                               - int(oracle.captions(*date)[element])) % size:
                if not (yield from push(up if distance <= size // 2 else down)):
                    return False
        return True

    for target in ((1582, 10, 4), (1582, 10, 10), (1582, 10, 15)):
        if not (yield from steer(target)):
            return
        month_table(session, grid, date)
    for button in ("Command9", "Command8"):
        if not (yield from push(button)):
            return
        month_table(session, grid, date)


def month_table(session, grid, date):
    """Reads the month's table over the table interface and checks it against the oracle's
    grid: its name, its size, each day at its row and column under its weekday, no cell where
    no day is, the chosen day the one selected cell. Returns the table and its cell of each day."""
    tables = [n for n, _ in walk(grid) if n.getRoleName() == "table"]
    check(len(tables) == 1, f"the grid holds one table ({len(tables)})")
    if len(tables) != 1:
        return None, {}
    node = tables[0]
    table = node.queryTable()
    captions = oracle.captions(*date)
    days, chosen = captions["cells"], captions["chosenCell"]
    shown = [place for place, day in enumerate(days) if day]
    rows = shown[-1] // 7 + 1
    what = f"{oracle.MONTHS[date[1] - 1]} {date[0]}"
    check(node.name == captions["Label2_0"], f"{what}: the table is named by the grid title ({node.name!r})")
    check((table.nRows, table.nColumns) == (rows, 7),
          f"{what}: {rows} rows of 7 columns ({table.nRows} x {table.nColumns})")
    check(node.childCount == 7 + len(shown),
          f"{what}: the table holds the 7 headers and {len(shown)} days, no empty cell ({node.childCount})")
    cells, wrong = {}, []
    for place in range(rows * 7):
        row, column = divmod(place, 7)
        cell = table.getAccessibleAt(row, column)
        day = days[place] if place < len(days) else ""  # row 6 has two cells
        if not day:
            if cell is not None:
                wrong.append(f"({row}, {column}) holds {cell.name!r}, where no day is")
            continue
        if cell is None:
            wrong.append(f"no cell for day {day} at ({row}, {column})")
            continue
        cells[int(day)] = cell
        index = cell.getIndexInParent()
        read = (cell.getRoleName(), cell.name, table.getRowAtIndex(index), table.getColumnAtIndex(index))
        if read != ("table cell", day, row, column):
            wrong.append(f"day {day} reads {read}, not at ({row}, {column})")
        # A column's header comes through the cell of the first row under it.
        if row == 0:
            header = table.getColumnHeader(column)
            if (header is None or header.name != oracle.HEADER_NAMES[column]
                    or header.getRoleName() != "table column header"):
                wrong.append(f"column {column} is headed by {header.name if header else None!r}")
        selected = cell.getState().contains(pyatspi.STATE_SELECTED)
        if selected != (place + 1 == chosen):
            wrong.append(f"day {day} is {'' if selected else 'not '}selected")
    check(not wrong, f"{what}: every day at its row and column under its weekday, the chosen day "
          f"{date[2]} {'selected' if chosen else 'marks no cell'} ({'; '.join(wrong[:4])})")
    return node, cells


def run(scenario_steps):
    """Runs the scenario's steps inside the event loop; each yield waits that many ms. An error
    in a step ends the loop and is raised here: the event loop itself would only print it."""
    raised = []

    def step():
        try:
            delay = next(scenario_steps)
        except StopIteration:
            pyatspi.Registry.stop()
            return False
        except Exception as error:
            raised.append(error)
            pyatspi.Registry.stop()
            return False
        GLib.timeout_add(delay, step)
        return False
    GLib.idle_add(step)
    pyatspi.Registry.start()
    if raised:
        raise raised[0]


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
