#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""Where a Wayland compositor and an X server are both offered, the real ra3 runs on X when
the X server answers, so that its window opens at its designed place, and on Wayland when the
X server is gone or never answers; with Wayland alone, on Wayland. A headless weston is the
compositor, Xvfb the X server, and a socket of the test's own the X server that never answers.

Usage: platform_end_to_end.py RA3_BINARY"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402
from no_display_end_to_end import FakeXServer  # noqa: E402

BINARY = sys.argv[1]
SOCKET = "wayland-ra3"
TOPLEVEL_TITLE = f'set_title("{session.TITLE}")'  # as the Wayland protocol log shows it
checks = session.Checks()


class Weston:
    def __init__(self, runtime):
        self.runtime = runtime

    def __enter__(self):
        self.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(os.path.join(self.runtime, SOCKET)):
                return self
            if self.server.poll() is not None:
                break
            time.sleep(0.05)
        sys.exit("weston did not start")

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def unused_display():
    for number in range(900, 1000):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    sys.exit("no unused display number")


def wait_for(path, text, program, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(path, errors="replace") as log:
            if text in log.read():
                return True
        if program.poll() is not None:
            return False
        time.sleep(0.1)
    return False


def opens_on_wayland(case, runtime, workdir, **variables):
    env = dict(os.environ, WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=runtime, WAYLAND_DEBUG="client")
    env.update(variables)
    for name in ["QT_QPA_PLATFORM"] + [name for name, value in variables.items() if value is None]:
        env.pop(name, None)
    log = os.path.join(workdir, "wayland.log")
    with open(log, "w") as said:
        program = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=said)
    try:
        shown = wait_for(log, TOPLEVEL_TITLE, program)
        checks.check(shown, f"{case}, the window opens on Wayland")
        time.sleep(1)
        checks.check(program.poll() is None,
                     f"and ra3 goes on running (status {program.returncode})")
        with open(log, errors="replace") as said:
            words = [line for line in said if line.startswith(("qt.", "Could not", "This application", "ra3:"))]
        checks.check(not words, f"without a word about the displays ({words[:2]})")
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        program.wait()


def gone_x_server(runtime, workdir):
    # The session offers an X server that no longer answers, as when Xwayland is gone.
    opens_on_wayland("with the X server gone", runtime, workdir, DISPLAY=unused_display())


def silent_x_server(runtime, workdir):
    # An X server that takes the connection and never answers is given its time, no more.
    with FakeXServer("never") as server:
        opens_on_wayland("with an X server that never answers", runtime, workdir, DISPLAY=server.display)


def wayland_alone(runtime, workdir):
    opens_on_wayland("with Wayland alone", runtime, workdir, DISPLAY=None)


def answering_x_server(runtime, workdir):
    with session.Xvfb() as xvfb:
        env = xvfb.env(WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=runtime, WAYLAND_DEBUG="client")
        log = os.path.join(workdir, "x.log")
        with open(log, "w") as said:
            program = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=said)
        try:
            window = session.wait_for_window(program, env)
            checks.check(window is not None, "with the X server answering, the window opens on X")
            with open(log, errors="replace") as said:
                checks.check(TOPLEVEL_TITLE not in said.read(), "and not on Wayland")
            if window:
                session.keys(env, window, "alt+f", "e")
            program.wait(timeout=10)
            checks.check(program.returncode == 0, f"\"Esci\" ends ra3 (status {program.returncode})")
        finally:
            if program.poll() is None:
                program.kill()
            program.wait()


def main():
    if not shutil.which("weston"):
        print("skip: weston is not installed (scripts/setup-debian installs it)")
        sys.exit(77)
    session.require("Xvfb", "xdotool")
    workdir = tempfile.mkdtemp(prefix="ra3-platform-")
    runtime = os.path.join(workdir, "runtime")
    os.mkdir(runtime, 0o700)
    try:
        with Weston(runtime):
            gone_x_server(runtime, workdir)
            silent_x_server(runtime, workdir)
            wayland_alone(runtime, workdir)
            answering_x_server(runtime, workdir)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    checks.finish()


if __name__ == "__main__":
    main()
