# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""What the end-to-end tests of the real binary share: an Xvfb of a chosen size, ra3's
windows found by their title, their places on the screen, keys, and a tally of checks."""

import os
import shutil
import subprocess
import sys
import time

TITLE = "RA3 - Rovudedoze rivaruze - V " + os.environ["RA3_VERSION"]  # the build's, from CTest


class Checks:
    def __init__(self):
        self.failures = []
        self.count = 0

    def check(self, condition, message):
        self.count += 1
        print(("ok   " if condition else "FAIL ") + message, flush=True)
        if not condition:
            self.failures.append(message)
        return condition

    __call__ = check

    def finish(self):
        print(f"{self.count - len(self.failures)} passed, {len(self.failures)} failed")
        sys.exit(1 if self.failures else 0)


def require(*tools):
    for tool in tools:
        if not shutil.which(tool) and not os.path.exists(tool):
            sys.exit(f"{tool} is missing: run scripts/setup-debian")


def start_xvfb(size, *options):
    """An X server with one screen of `size` ("800x600") and its display (":5"), started with
    any further `options`. The server picks a free display number itself, so tests running
    side by side never meet."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp", *options],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as number:
        chosen = number.readline().strip()
    if not chosen:
        sys.exit("Xvfb did not start")
    return server, f":{chosen}"


class Xvfb:
    """start_xvfb() for the length of a block."""

    def __init__(self, size="1280x1024"):
        self.size = size

    def __enter__(self):
        self.server, self.display = start_xvfb(self.size)
        return self

    def __exit__(self, *_):
        self.server.terminate()  # lets Xvfb remove its socket and lock
        self.server.wait()

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.display, LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "LC_ALL"):
            env.pop(name, None)
        env.update(extra)
        return env


def run(env, *command):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


def find_windows(env, title):
    """The ids of the visible windows whose name matches the regular expression `title`."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                          capture_output=True, text=True).stdout.split()


def wait_for_window(program, env, title="^RA3 - ", seconds=30):
    """The id of the first visible window named `title`; exits with ra3's words if it ends."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if program.poll() is not None:
            sys.exit(f"ra3 ended before showing {title!r} (status {program.returncode}):\n"
                     + (program.stderr.read().decode(errors="replace") if program.stderr else ""))
        found = find_windows(env, title)
        if found:
            time.sleep(0.3)  # let the first paint land
            return found[0]
        time.sleep(0.1)
    return None


def geometry(env, window):
    """(left, top, width, height) of a window on the screen, in the screen's pixels."""
    info = run(env, "xwininfo", "-id", window)
    value = lambda key: int(info.split(key)[1].split()[0])
    return (value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
            value("Height:"))


def keys(env, window, *sequence, pause=0.3):
    """Presses keys in ra3's window, one after the other ("alt+f", "Down", "Return")."""
    run(env, "xdotool", "windowfocus", "--sync", window)
    for key in sequence:
        run(env, "xdotool", "key", key)
        time.sleep(pause)


def pixels(env, rect):
    """The RGB bytes of a rectangle (left, top, width, height) of the screen, row by row."""
    left, top, width, height = rect
    shot = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                           "+repage", "rgb:-"], check=True, capture_output=True, env=env).stdout
    return shot


def screenshot(env, path):
    run(env, "import", "-window", "root", path)


def start(binary, env, **kwargs):
    return subprocess.Popen([binary] if isinstance(binary, str) else binary, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kwargs)


def stop(program):
    if program.poll() is None:
        program.kill()
    return program.communicate()[1].decode(errors="replace")
