#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""What the end-to-end tests of the real ra3.exe under Wine in Xvfb share: the probes beside
the running calendar (window_probe.exe, which reads its windows, controls and labels as any
Windows program can, and msaa_probe.exe, which reads it as a screen reader does), one run of
ra3.exe with its probe, the design's sizes at a dpi, the frame and the client area, the checks
and how a test is started. What a caption must show comes from the independent calendar
tests/oracle.py."""

import argparse
import datetime
import math
import os
import select
import shutil
import subprocess
import sys
import time
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import oracle  # noqa: E402
from session import TITLE, Checks, find_windows, wait_for  # noqa: E402

# The design in twips, 1440 to the inch: the client area and its place on the screen.
CLIENT = (2475, 1470, 4695, 8175)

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


def local_date(zone):
    """Today's date in a time zone, by the real clock."""
    return datetime.datetime.now(zoneinfo.ZoneInfo(zone)).date()


def date_of(day):
    """A date as the oracle takes it: (year, month, day)."""
    return day.year, day.month, day.day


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


def set_digit(calendar, name, button, wanted):
    """Clicks a spinner until the label shows the wanted text."""
    for _ in range(13):
        shown = calendar.probe.text(name)
        if shown == wanted:
            return True
        calendar.click(button)
        wait_for(lambda: calendar.probe.text(name) != shown, 5)  # one step at a time
    return calendar.probe.text(name) == wanted


# The spinners' presses that reach 10 October 1582, a day dropped by the reform: each element,
# its "+" and the caption wanted.
TO_THE_REFORM = [(element, next(button for button, spin in oracle.SPINNERS.items()
                                if spin == (element, +1)), oracle.captions(1582, 10, 10)[element])
                 for element in ("a1", "a2", "a3", "a4", "NMese", "g1", "g2")]


def to_year_zero(calendar):
    """Clicks each year digit's "-" down to 0."""
    probe = calendar.probe
    for name in ("a1", "a2", "a3", "a4"):
        for _ in range(int(probe.text(name))):
            calendar.click(name + "sotto")
    check("".join(probe.text(n) for n in ("a1", "a2", "a3", "a4")) == "0000", "the year is set to 0000")


def main(run, doc, *options):
    """Parses the arguments of a test (--ra3, --probe, --screenshots and `options`), makes sure
    of the X tools, runs `run(args)` and reports the checks."""
    parser = argparse.ArgumentParser(description=doc)
    parser.add_argument("--ra3", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--screenshots", required=True)
    for option in options:
        parser.add_argument(option)
    args = parser.parse_args()
    for tool in ("xdotool", "xprop", "xwininfo", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run scripts/setup-debian")
    started = time.monotonic()
    run(args)
    print(f"checks done in {time.monotonic() - started:.0f} s")
    checks.finish()
