#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 on desktops that differ from the usual one, each checked on the screen:
- under openbox with a panel's room kept free at the bottom, the window opens inside the work
  area that the window manager announces, not merely inside the screen;
- asked for a scale below 1 for its screen by name (QT_SCREEN_SCALE_FACTORS=<screen>=0.5),
  which Qt cannot paint, the window opens at full size with its captions inside;
- with a system clock past the calendar's last year, the notice of it stands over the window.

Usage: desktop_end_to_end.py RA3_BINARY"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY = sys.argv[1]
CLIENT_WIDTH = 313  # the window's width at scale 1
PANEL = 120  # the room kept free at the bottom of the screen
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"  # package faketime
checks = session.Checks()

OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>{panel}</bottom><left>0</left><right>0</right></margins>
</openbox_config>
"""


def connections(server):
    """How many sockets the X server process holds: its listening ones and one per client."""
    folder = f"/proc/{server.pid}/fd"
    return sum(link.startswith("socket:") for link in descriptor_links(folder))


def descriptor_links(folder):
    """What each descriptor in a process's /proc/<pid>/fd names. The process goes on while it
    is read: a descriptor closed between the listing and its reading is gone, not an error."""
    for fd in os.listdir(folder):
        try:
            yield os.readlink(os.path.join(folder, fd))
        except FileNotFoundError:
            continue


class WindowManager:
    """openbox on an X server, with the configuration given; ends with the block."""

    def __init__(self, xvfb, config):
        self.xvfb, self.env, self.config = xvfb, xvfb.env(), config

    def __enter__(self):
        # A fresh server resets when its last client leaves: the test asks it nothing until
        # openbox, its first client, is connected.
        alone = connections(self.xvfb.server)
        self.program = subprocess.Popen(["openbox", "--sm-disable", "--config-file", self.config],
                                        env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while connections(self.xvfb.server) == alone and time.monotonic() < deadline:
            if self.program.poll() is not None:
                sys.exit(f"openbox ended (status {self.program.returncode})")
            time.sleep(0.02)
        while time.monotonic() < deadline:
            if "_NET_WORKAREA(CARDINAL)" in subprocess.run(
                    ["xprop", "-root", "_NET_WORKAREA"], env=self.env, capture_output=True,
                    text=True).stdout:
                return self
            time.sleep(0.1)
        sys.exit("openbox announced no work area")

    def __exit__(self, *_):
        self.program.terminate()
        self.program.wait()


def work_area(env):
    """The work area of the first desktop as the window manager announces it."""
    value = session.run(env, "xprop", "-root", "_NET_WORKAREA").split("=")[1]
    left, top, width, height = (int(number) for number in value.split(",")[:4])
    return left, top, width, height


def inside_the_work_area(workdir):
    # 640 x 720 holds the window at its designed place, 120 pixels above the bottom do not.
    config = os.path.join(workdir, "openbox.xml")
    with open(config, "w") as out:
        out.write(OPENBOX_CONFIG.format(panel=PANEL))
    with session.Xvfb("640x720") as xvfb:
        env = xvfb.env()
        with WindowManager(xvfb, config):
            area = work_area(env)
            checks.check(area == (0, 0, 640, 720 - PANEL), f"openbox keeps the panel's room free {area}")
            program = session.start(BINARY, env)
            try:
                window = session.wait_for_window(program, env)
                if not checks.check(window is not None, "work area: the window opens"):
                    return
                time.sleep(0.5)  # openbox frames the window
                # The window's own area, menu bar and client area: the frame that openbox
                # draws around it is not known before the window is shown.
                left, top, width, height = session.geometry(env, window)
                area_left, area_top, area_width, area_height = area
                checks.check(top + height <= area_top + area_height,
                             f"work area: the window ends above the panel's room (at "
                             f"{top + height}, room from {area_top + area_height})")
                checks.check(top >= area_top and left >= area_left
                             and left + width <= area_left + area_width,
                             f"work area: the window lies inside it ({left},{top} {width}x{height})")
            finally:
                session.stop(program)


def named_scale_below_one():
    # Qt names the screens of an X server by the server's outputs; Xvfb has one, "screen". It
    # is read back while ra3 runs: a client of the test's own that left before ra3's start
    # would make the fresh server reset just as ra3 connects.
    name = "screen"
    with session.Xvfb("1280x1024") as xvfb:
        env = xvfb.env(QT_SCREEN_SCALE_FACTORS=f"{name}=0.5")
        program = session.start(BINARY, env)
        try:
            window = session.wait_for_window(program, env)
            if not checks.check(window is not None, f"scale {name}=0.5: the window opens"):
                return
            outputs = session.run(env, "xrandr", "--query")
            named = [line.split()[0] for line in outputs.splitlines() if " connected" in line]
            checks.check(named == [name], f"the server's one output is named {name!r} ({named})")
            width = session.geometry(env, window)[2]
            checks.check(width == CLIENT_WIDTH,
                         f"scale {name}=0.5: the window opens at full size, {CLIENT_WIDTH} wide"
                         f" (is {width})")
        finally:
            session.stop(program)


def notice_of_the_clock():
    if not checks.check(os.path.exists(FAKETIME), "libfaketime is installed (scripts/setup-debian)"):
        return
    with session.Xvfb("1280x1024") as xvfb:
        # Eight thousand years on: past 31 December 9999.
        # A sanitizer build wants its runtime first among the libraries; the clock's comes first.
        sanitizer = os.environ.get("ASAN_OPTIONS", "")
        env = xvfb.env(LD_PRELOAD=FAKETIME, FAKETIME="+8000y",
                       ASAN_OPTIONS=(sanitizer + ":" if sanitizer else "") + "verify_asan_link_order=0")
        program = session.start(BINARY, env)
        try:
            window = session.wait_for_window(program, env)
            notice = session.wait_for_window(program, env, title="^Data di sistema$", seconds=15)
            checks.check(window is not None and notice is not None,
                         "clock past the calendar: the notice \"Data di sistema\" is shown")
            if window and notice:
                left, top, width, height = session.geometry(env, window)
                box_left, box_top, box_width, box_height = session.geometry(env, notice)
                middle = (box_left + box_width // 2, box_top + box_height // 2)
                checks.check(left <= middle[0] < left + width and top <= middle[1] < top + height,
                             f"clock past the calendar: the notice stands over the window"
                             f" (its middle at {middle})")
        finally:
            session.stop(program)


def descriptors_that_close(workdir):
    # A folder of links as /proc/<pid>/fd lists them; all but the first are closed once the
    # first has been read, as the X server closes a client's socket while it is counted.
    folder = os.path.join(workdir, "fd")
    os.mkdir(folder)
    for fd, target in enumerate(["socket:[10]", "socket:[11]", "pipe:[12]"]):
        os.symlink(target, os.path.join(folder, str(fd)))
    links = descriptor_links(folder)
    read = [next(links)]
    for fd in os.listdir(folder):
        if os.readlink(os.path.join(folder, fd)) != read[0]:
            os.remove(os.path.join(folder, fd))
    try:
        read += list(links)
        checks.check(read[1:] == [], f"descriptors closed while they are counted are skipped ({read})")
    except OSError as error:
        checks.check(False, f"descriptors closed while they are counted are skipped ({error!r})")


def main():
    session.require("Xvfb", "openbox", "xprop", "xdotool", "xwininfo", "xrandr")
    with tempfile.TemporaryDirectory(prefix="ra3-desktop-") as workdir:
        descriptors_that_close(workdir)
        inside_the_work_area(workdir)
    named_scale_below_one()
    notice_of_the_clock()
    checks.finish()


if __name__ == "__main__":
    main()
