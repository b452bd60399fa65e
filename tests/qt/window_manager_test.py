#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 under a real window manager (openbox) in Xvfb, read with xprop: what ra3 tells
the window manager of its main window and of a box (the Motif hints), and what the window
manager then offers (_NET_WM_ALLOWED_ACTIONS). Neither window can be resized or maximised;
the main window can be minimised, a box only moved and closed.

Usage: window_manager_test.py path/to/ra3 [main|box]"""

import re
import sys
import time

from desktop_session import Checks, Desktop, require, run

BINARY = sys.argv[1]
PARTS = sys.argv[2:] or ["main", "box"]
# Motif functions and decorations.
RESIZE, MOVE, MINIMISE, MAXIMISE, CLOSE = 2, 4, 8, 16, 32
RESIZE_HANDLES, MINIMISE_BUTTON, MAXIMISE_BUTTON = 4, 32, 64
check = Checks()


def motif_hints(desktop, window):
    """Flags, functions and decorations of the window's _MOTIF_WM_HINTS."""
    text = run("xprop", "-id", window, "_MOTIF_WM_HINTS", env=desktop.env)
    values = [int(v, 0) for v in re.findall(r"0x[0-9a-f]+|\d+", text.split("=", 1)[-1])]
    return values[:3] if len(values) >= 3 else None


def allowed_actions(desktop, window):
    text = run("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS", env=desktop.env)
    return set(re.findall(r"_NET_WM_ACTION_\w+", text))


def check_window(desktop, window, what, minimisable):
    hints = motif_hints(desktop, window)
    check(hints is not None and hints[0] & 3 == 3, f"{what}: Motif hints give functions and decorations ({hints})")
    if hints is None:
        return
    _, functions, decorations = hints
    check(not functions & (RESIZE | MAXIMISE), f"{what}: Motif functions offer neither resizing nor maximising")
    check(functions & (MOVE | CLOSE) == MOVE | CLOSE, f"{what}: Motif functions offer moving and closing")
    check(bool(functions & MINIMISE) == minimisable,
          f"{what}: Motif functions {'offer' if minimisable else 'do not offer'} minimising")
    check(not decorations & (RESIZE_HANDLES | MAXIMISE_BUTTON),
          f"{what}: Motif decorations have no resize handles and no maximise button")
    check(bool(decorations & MINIMISE_BUTTON) == minimisable,
          f"{what}: Motif decorations {'have' if minimisable else 'have no'} minimise button")

    actions = allowed_actions(desktop, window)
    offered = ", ".join(sorted(a.removeprefix("_NET_WM_ACTION_") for a in actions))
    print(f"     openbox offers for {what}: {offered}")
    check(not actions & {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                         "_NET_WM_ACTION_RESIZE"},
          f"{what}: the window manager offers neither maximising nor resizing")
    check({"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"} <= actions,
          f"{what}: the window manager offers moving and closing")
    if minimisable:
        check("_NET_WM_ACTION_MINIMIZE" in actions, f"{what}: the window manager offers minimising")


def main():
    require("Xvfb", "openbox", "xprop", "xdotool")
    desktop = Desktop(window_manager=["openbox", "--sm-disable"])
    try:
        window = desktop.start(BINARY)
        time.sleep(0.5)  # openbox sets the allowed actions once it manages the window
        if "main" in PARTS:
            check_window(desktop, window, "the main window", minimisable=True)
        if "box" in PARTS:
            run("xdotool", "windowfocus", "--sync", window, env=desktop.env)
            run("xdotool", "key", "--window", window, "alt+question", env=desktop.env)
            time.sleep(0.3)
            run("xdotool", "key", "v", env=desktop.env)
            box = desktop.wait_for_window("^Versione$", seconds=10)
            time.sleep(0.5)
            check_window(desktop, box, "the Versione box", minimisable=False)
    finally:
        desktop.close(bool(check.failures))
    check.finish()


if __name__ == "__main__":
    main()
