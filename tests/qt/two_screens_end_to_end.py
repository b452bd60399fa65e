#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 on two screens: a small primary screen at 1920,0 and a big one at the origin,
under Xorg with the dummy video driver (Qt does not see Xvfb's RandR monitors). The window
opens wholly on the primary screen, as the server reports its monitors (xrandr).

Usage: two_screens_end_to_end.py RA3_BINARY"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY = sys.argv[1]
DUMMY_DRIVER = "/usr/lib/xorg/modules/drivers/dummy_drv.so"  # xserver-xorg-video-dummy
checks = session.Checks()

CONFIG = """
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
  Option "Monitor-DUMMY0" "big"
  Option "Monitor-DUMMY1" "small"
EndSection
Section "Monitor"
  Identifier "big"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1920x1080" 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync
  Option "PreferredMode" "1920x1080"
  Option "Position" "0 0"
EndSection
Section "Monitor"
  Identifier "small"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1024x768" 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
  Option "PreferredMode" "1024x768"
  Option "Position" "1920 0"
  Option "Primary" "true"
  Option "Enable" "true"
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "big"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2944 1080
  EndSubSection
EndSection
"""


def start_xorg(workdir):
    config = os.path.join(workdir, "xorg.conf")
    with open(config, "w") as out:
        out.write(CONFIG)
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xorg", "-displayfd", str(write), "-config", config, "-logfile",
         os.path.join(workdir, "Xorg.log"), "-nolisten", "tcp", "-novtswitch", "-sharevts"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as number:
        chosen = number.readline().strip()
    if not chosen:
        with open(os.path.join(workdir, "Xorg.log"), errors="replace") as log:
            sys.exit("Xorg did not start:\n" + log.read()[-2000:])
    return server, f":{chosen}"


def stop_xorg(server, display):
    # Xorg 21 (Debian 12) can abort in its own clean-up after a reset and then hang in its
    # signal handler: it is killed after a while, and its lock and socket removed.
    server.terminate()
    try:
        server.wait(timeout=5)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()
        number = display.lstrip(":")
        for left in (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"):
            if os.path.exists(left):
                os.remove(left)


def monitors(env):
    """(name, left, top, width, height, primary) of each monitor the server reports."""
    found = []
    for line in session.run(env, "xrandr", "--listmonitors").splitlines()[1:]:
        fields = line.split()
        size, left, top = fields[2].split("+")
        width, height = (int(part.split("/")[0]) for part in size.split("x"))
        found.append((fields[-1], int(left), int(top), width, height, "*" in fields[1]))
    return found


def main():
    session.require("Xorg", "xrandr", "xdotool", "xwininfo", DUMMY_DRIVER)
    with tempfile.TemporaryDirectory(prefix="ra3-screens-") as workdir:
        server, display = start_xorg(workdir)
        env = dict(os.environ, DISPLAY=display, LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "LC_ALL"):
            env.pop(name, None)
        # ra3 is the server's first client: the test reads the server only while ra3 runs.
        program = session.start(BINARY, env)
        try:
            window = session.wait_for_window(program, env)
            if checks.check(window is not None, "the window opens"):
                shown = monitors(env)
                primary = [monitor for monitor in shown if monitor[5]]
                checks.check(len(shown) == 2 and len(primary) == 1 and primary[0][1:3] == (1920, 0),
                             f"two monitors, the primary at 1920,0 ({shown})")
                left, top, width, height = session.geometry(env, window)
                _, area_left, area_top, area_width, area_height, _ = primary[0]
                checks.check(area_left <= left and left + width <= area_left + area_width
                             and area_top <= top and top + height <= area_top + area_height,
                             f"the window ({left},{top} {width}x{height}) lies wholly on the"
                             f" primary screen ({area_left},{area_top} {area_width}x{area_height})")
        finally:
            said = session.stop(program)
            if checks.failures and said:
                print("ra3 said:\n" + said)
            stop_xorg(server, display)
    checks.finish()


if __name__ == "__main__":
    main()
