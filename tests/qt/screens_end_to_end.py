#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 under Xvfb on small and scaled screens: the window at its designed place where
it fits, else moved up and left just enough, and all five information boxes inside the screen;
and at scale factors below 1, which Qt cannot paint, the window as it is at scale 1, with
every caption drawn.
With RA3_SCREENSHOTS set to a folder, a picture of the screen with each box open is left there.

Usage: screens_end_to_end.py RA3_BINARY"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY = sys.argv[1]
CLIENT_WIDTH, CLIENT_HEIGHT = 313, 545
CLIENT_LEFT, CLIENT_TOP = 165, 98

# Where the window's top-left corner lies, in device-independent pixels, given the height of
# its menu bar and the size of the screen in the same pixels.
SCREENS = [
    ("1280x1024", 1, lambda menu, width, height: (CLIENT_LEFT, CLIENT_TOP - menu)),
    # Too low for the designed top: up until the window's bottom is the screen's.
    ("800x600", 1, lambda menu, width, height: (CLIENT_LEFT, height - CLIENT_HEIGHT - menu)),
    # Too narrow and too low: left until the right edges meet, and at the top.
    ("320x240", 1, lambda menu, width, height: (width - CLIENT_WIDTH, 0)),
    # 960 x 540 at scale 2: the designed left edge fits, no top does.
    ("1920x1080", 2, lambda menu, width, height: (CLIENT_LEFT, 0)),
]

BOXES = [
    ("Calendario giuliano", ["alt+f", "c", "i"]),
    ("Calendario gregoriano", ["alt+f", "c", "r"]),
    ("Versione", ["alt+question", "v"]),
    ("Autore", ["alt+question", "a"]),
    ("Aiuto", ["alt+question", "i"]),
]

checks = session.Checks()


def inside(rect, width, height):
    left, top, w, h = rect
    return left >= 0 and top >= 0 and left + w <= width and top + h <= height


def one_screen(size, scale, expected_place, pictures):
    width, height = (int(side) for side in size.split("x"))
    name = f"{size} at scale {scale}"
    with session.Xvfb(size) as xvfb:
        env = xvfb.env(QT_SCALE_FACTOR=str(scale))
        program = session.start(BINARY, env)
        try:
            window = session.wait_for_window(program, env)
            if not checks.check(window is not None, f"{name}: the window opens"):
                return
            left, top, w, h = session.geometry(env, window)
            menu = h // scale - CLIENT_HEIGHT
            place = tuple(scale * side for side in expected_place(menu, width // scale, height // scale))
            checks.check((left, top) == place, f"{name}: the window at {place} (at {(left, top)})")
            for title, route in BOXES:
                session.keys(env, window, *route)
                found = []
                deadline = time.monotonic() + 5
                while not found and time.monotonic() < deadline:
                    found = session.find_windows(env, f"^{title}$")
                    time.sleep(0.1)
                if not checks.check(bool(found), f"{name}: the box {title!r} opens"):
                    continue
                time.sleep(0.3)
                box = session.geometry(env, found[0])
                checks.check(inside(box, width, height), f"{name}: {title!r} inside the screen ({box})")
                if pictures:
                    session.screenshot(env, os.path.join(pictures, f"{size}-scale{scale}-{title}.png"))
                session.keys(env, found[0], "Return")
            session.keys(env, window, "alt+f", "e")
            program.wait(timeout=10)
        finally:
            said = session.stop(program)
            if checks.failures and said:
                print(f"ra3 said:\n{said}")


def window_as_shown(env_extra):
    """The size of ra3's window and its pixels, on a 1280 x 1024 screen."""
    with session.Xvfb("1280x1024") as xvfb:
        env = xvfb.env(**env_extra)
        program = session.start(BINARY, env)
        try:
            window = session.wait_for_window(program, env)
            if window is None:
                return None, None
            time.sleep(0.5)
            rect = session.geometry(env, window)
            return rect[2:], session.pixels(env, rect)
        finally:
            session.stop(program)


def below_one():
    size, shown = window_as_shown({})
    for variable in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
        scaled_size, scaled = window_as_shown({variable: "0.5"})
        checks.check(scaled_size == size, f"{variable}=0.5: the window is {size} (is {scaled_size})")
        checks.check(scaled == shown, f"{variable}=0.5: it shows what it shows at scale 1")


def main():
    session.require("Xvfb", "xdotool", "xwininfo", "import")
    pictures = os.environ.get("RA3_SCREENSHOTS")
    if pictures:
        os.makedirs(pictures, exist_ok=True)
    for size, scale, place in SCREENS:
        one_screen(size, scale, place, pictures)
    below_one()
    checks.finish()


if __name__ == "__main__":
    main()
