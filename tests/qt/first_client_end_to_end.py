#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""ra3 as the first and only client of a fresh X server, with a Wayland variable left over:
every one of many starts shows the window, on one core shared with a busy loop. An X server
resets when its last client leaves, so the test itself never connects: it reads the screen from
the file that Xvfb keeps of it (-fbdir) and waits for the window's face to appear there.

Usage: first_client_end_to_end.py RA3_BINARY [STARTS]"""

import os
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY = sys.argv[1]
STARTS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
WINDOW_FACE = (239, 239, 239)  # the palette's button face, around the boxes
FACE_POINT = (165 + 3, 98 + 52)  # in the left margin of the client area at its designed place
checks = session.Checks()


def screen_pixel(frame_file, x, y):
    """The RGB value of a pixel in the XWD image that Xvfb maps its screen to."""
    with open(frame_file, "rb") as image:
        header = image.read(100)
        fields = struct.unpack(">25I", header)
        header_size, byte_order, bits_per_pixel, bytes_per_line, colours = (
            fields[0], fields[7], fields[11], fields[12], fields[19])
        image.seek(header_size + 12 * colours + y * bytes_per_line + x * bits_per_pixel // 8)
        raw = image.read(4)
    value = int.from_bytes(raw, "little" if byte_order == 0 else "big")
    return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


def one_start(workdir, number):
    frames = os.path.join(workdir, f"screen-{number}")
    os.mkdir(frames)
    server, display = session.start_xvfb("640x720", "-fbdir", frames)
    env = dict(os.environ, DISPLAY=display, WAYLAND_DISPLAY="wayland-ra3-absent", LANG="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([BINARY], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    shown = False
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and program.poll() is None:
            if screen_pixel(os.path.join(frames, "Xvfb_screen0"), *FACE_POINT) == WINDOW_FACE:
                shown = True
                break
            time.sleep(0.05)
    finally:
        said = session.stop(program)
        server.terminate()
        server.wait()
    if not shown:
        print(f"start {number}: no window (status {program.returncode}): {said.strip()[:300]}")
    return shown


def main():
    session.require("Xvfb")
    # The X server, ra3 and a busy loop share one core, as on a loaded machine.
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
    busy = subprocess.Popen([sys.executable, "-c", "while True: pass"])
    try:
        with tempfile.TemporaryDirectory(prefix="ra3-first-client-") as workdir:
            failed = sum(not one_start(workdir, number) for number in range(STARTS))
    finally:
        busy.kill()
        busy.wait()
    checks.check(failed == 0, f"all {STARTS} starts as the X server's only client show the window "
                              f"({failed} did not)")
    checks.finish()


if __name__ == "__main__":
    main()
