#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 binary in a real X server (Xvfb): its title, its fixed client area, a real
click on a "+" that changes the screen, the month display switched by the keyboard alone, and
"Esci" that ends the process."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
from session import Checks, start_xvfb, wait_for_window  # noqa: E402

BINARY = sys.argv[1]
TITLE = "RA3 - Rovudedoze rivaruze - V " + sys.argv[2]  # the version of the build
CLIENT_WIDTH, CLIENT_HEIGHT = 313, 545
CLIENT_LEFT, CLIENT_TOP = 165, 98  # where the client area opens on the screen
check = Checks()


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def pixels(env, shot, x, y, width, height):
    """The RGB values of a rectangle of the screen, row by row."""
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", shot],
                   check=True, env=env)
    raw = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def main():
    for tool in ("Xvfb", "xdotool", "xprop", "xwininfo", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run scripts/setup-debian")
    server, display = start_xvfb("640x720")
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    workdir = tempfile.mkdtemp(prefix="ra3-e2e-")
    shot = os.path.join(workdir, "shot.png")
    program = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = wait_for_window(program, env, seconds=60)
        if not window:
            sys.exit(f"no window titled {TITLE!r} within 60 s")
        time.sleep(0.5)  # let the first paint land
        title = run("xdotool", "getwindowname", window, env=env).rstrip("\n")
        check(title == TITLE, f"title is {TITLE!r} (is {title!r})")

        info = run("xwininfo", "-id", window, env=env)
        value = lambda key: int(info.split(key)[1].split()[0])
        left, top = value("Absolute upper-left X:"), value("Absolute upper-left Y:")
        width, height = value("Width:"), value("Height:")
        check(width == CLIENT_WIDTH, f"window is {CLIENT_WIDTH} wide (is {width})")

        # The menu bar lies above the client area, which starts with the top border of the
        # result box (8 to 305 across): the first row where its middle and the window's left
        # margin differ.
        inside = pixels(env, shot, left + 150, top, 1, height)
        margin = pixels(env, shot, left + 4, top, 1, height)
        menu_height = next(y for y in range(height) if inside[y] != margin[y])
        check(height - menu_height == CLIENT_HEIGHT,
              f"client area is {CLIENT_HEIGHT} high below the menu bar (is {height - menu_height})")
        check((left, top + menu_height) == (CLIENT_LEFT, CLIENT_TOP),
              f"client area opens at {CLIENT_LEFT},{CLIENT_TOP} (at {left},{top + menu_height})")

        hints = run("xprop", "-id", window, "WM_NORMAL_HINTS", env=env)
        minimum = hints.split("minimum size:")[1].split("\n")[0].strip()
        maximum = hints.split("maximum size:")[1].split("\n")[0].strip()
        check(minimum == maximum == f"{width} by {height}", f"cannot be resized ({minimum} / {maximum})")

        # The units digit of the year and its "+" button, in the client area.
        client_x, client_y = left, top + menu_height
        digit = (client_x + 208 + 2 + 72, client_y + 88 + 2, 23, 29)
        before = pixels(env, shot, *digit)
        run("xdotool", "mousemove", "--sync", str(client_x + 280 + 12), str(client_y + 56 + 12), "click", "1",
            env=env)
        time.sleep(0.5)
        check(pixels(env, shot, *digit) != before, "a click on the year's \"+\" changes the digit shown")

        # The focus is on the year's "+" just clicked; Tab goes on to "-" of the day's tens and
        # units and of the month, then to the month display, where the space bar shows the
        # number and Enter the word again, with the focus kept on it.
        run("xdotool", "windowfocus", "--sync", window, env=env)
        month = (client_x + 72 + 2, client_y + 88 + 2, 117, 29)  # inside Picture3's border
        for _ in range(4):
            run("xdotool", "key", "--window", window, "Tab", env=env)
            time.sleep(0.2)
        time.sleep(0.3)
        focused_word = pixels(env, shot, *month)
        run("xdotool", "key", "--window", window, "space", env=env)
        time.sleep(0.5)
        number = pixels(env, shot, *month)
        run("xdotool", "key", "--window", window, "Return", env=env)
        time.sleep(0.5)
        word_again = pixels(env, shot, *month)
        check(number != focused_word and word_again == focused_word,
              "Tab reaches the month display after the month's \"-\": the space bar switches it to "
              "the number and Enter back to the word, which keeps the focus")

        run("xdotool", "windowfocus", "--sync", window, env=env)
        run("xdotool", "key", "--window", window, "alt+f", env=env)
        time.sleep(0.3)
        run("xdotool", "key", "e", env=env)
        try:
            program.wait(timeout=10)
            check(program.returncode == 0, f"\"Esci\" ends the program (exit status {program.returncode})")
        except subprocess.TimeoutExpired:
            check(False, "\"Esci\" ends the program")
    finally:
        if program.poll() is None:
            program.kill()
        stderr = program.communicate()[1].decode(errors="replace")
        if check.failures and stderr:
            print("ra3 said:\n" + stderr)
        server.terminate()  # lets Xvfb remove its socket and lock
        server.wait()
        shutil.rmtree(workdir, ignore_errors=True)
    check.finish()


if __name__ == "__main__":
    main()
