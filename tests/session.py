#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""What the end-to-end tests of both windows share: an Xvfb of a chosen size, ra3's windows
found by their title, their places on the screen, keys, a tally of checks, and Windows programs
under Wine in such an Xvfb.

One Wine prefix serves all the checks of one test run of the Windows window: CTest makes it
first and removes it last (commands "prefix-create DIR" and "prefix-remove DIR"); each test
starts its own Xvfb and ends every Wine process of the prefix when it is done. "run PROGRAM
[ARG ...]" runs one Windows program in such a session and passes on its exit status.

Environment: RA3_VERSION (the build's, from CTest), WINEPREFIX (the prefix), RA3_WINE (the
wine program, "wine" by default)."""

import os
import platform
import shutil
import subprocess
import sys
import tempfile
import time

TITLE = "RA3 - Rovudedoze rivaruze - V " + os.environ.get("RA3_VERSION", "")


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
        # A runtime folder of the session's own, private as the desktop's is: without one Qt
        # warns at every start, and a shared one would mix the sessions' sockets.
        self.runtime = tempfile.mkdtemp(prefix="ra3-runtime-")
        return self

    def __exit__(self, *_):
        self.server.terminate()  # lets Xvfb remove its socket and lock
        self.server.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.display, LANG="C.UTF-8", XDG_RUNTIME_DIR=self.runtime)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "LC_ALL"):
            env.pop(name, None)
        env.update(extra)
        return env


def wait_for(condition, seconds=10, step=0.1):
    """The first true value of `condition()` within `seconds`, else its last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def run(env, *command):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


def find_windows(env, title):
    """The ids of the visible windows whose name matches the regular expression `title`."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                          capture_output=True, text=True).stdout.split()


def holds_a_socket(pid):
    """Whether a process has a socket open, as it has once it is connected to its display."""
    try:
        folder = f"/proc/{pid}/fd"
        return any(os.readlink(os.path.join(folder, fd)).startswith("socket:") for fd in os.listdir(folder))
    except OSError:
        return False


def exit_if_ended(program, waiting_for):
    if program.poll() is not None:
        sys.exit(f"ra3 ended before {waiting_for} (status {program.returncode}):\n"
                 + (program.stderr.read().decode(errors="replace") if program.stderr else ""))


def has_display_connection(pid):
    """Whether ra3 has finished connecting to its X display: Qt starts its X event reader thread
    only once the server has accepted the connection's set-up. A socket alone is not enough: a
    connection still in its set-up does not keep the server from resetting."""
    try:
        folder = f"/proc/{pid}/task"
        for task in os.listdir(folder):
            with open(os.path.join(folder, task, "comm")) as name:
                if name.read().strip() == "QXcbEventQueue":
                    return True
    except OSError:
        pass
    return False


def wait_until_connected(program, deadline):
    """Returns once ra3 holds its connection to the display. Until then the display must be
    asked nothing: a fresh X server resets when its last client leaves, and a program that
    is connecting during the reset is refused and ends."""
    while time.monotonic() < deadline and not has_display_connection(program.pid):
        exit_if_ended(program, "it connected to its display")
        time.sleep(0.02)


def wait_for_window(program, env, title="^RA3 - ", seconds=30):
    """The id of the first visible window named `title`; exits with ra3's words if it ends."""
    deadline = time.monotonic() + seconds
    wait_until_connected(program, deadline)
    while time.monotonic() < deadline:
        exit_if_ended(program, f"showing {title!r}")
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


# --- Windows programs under Wine. ---

WINE = os.environ.get("RA3_WINE") or "wine"
# Wine maps a page of its own at a fixed address early in each process; with the process's
# addresses chosen at random, something else now and then lies there first and the program never
# starts ("failed to map the shared user data"). Fixed addresses leave that page free, as in the
# build's wine-run.
WINE_COMMAND = ["setarch", platform.machine(), "-R", WINE]


def wine_environment(prefix, display=None):
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               # No Mono or Gecko to install: nothing here uses .NET or HTML.
               WINEDLLOVERRIDES="mscoree,mshtml=")
    if display:
        env["DISPLAY"] = display
    else:
        env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def wineserver(env):
    """The wineserver that belongs to the wine program in use."""
    folder = os.path.dirname(shutil.which(WINE) or WINE)
    for name in ("wineserver", "wineserver64"):
        candidate = os.path.join(folder, name)
        if os.access(candidate, os.X_OK):
            return candidate
    return shutil.which("wineserver") or "wineserver"


def create_prefix(prefix):
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(os.path.dirname(prefix) or ".", exist_ok=True)
    env = wine_environment(prefix)
    started = time.monotonic()
    subprocess.run([*WINE_COMMAND, "wineboot", "-i"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([wineserver(env), "-w"], env=env, check=True)
    print(f"Wine prefix {prefix} made in {time.monotonic() - started:.1f} s")


def remove_prefix(prefix):
    env = wine_environment(prefix)
    if os.path.isdir(prefix):
        subprocess.run([wineserver(env), "-k"], env=env, stderr=subprocess.DEVNULL)
    shutil.rmtree(prefix, ignore_errors=True)


def set_dpi(prefix, dpi):
    """The dpi of the screen that Windows programs of the prefix see from their next start."""
    subprocess.run([*WINE_COMMAND, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                   env=wine_environment(prefix), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class WineSession:
    """An Xvfb display and the Wine prefix of the run."""

    def __init__(self, width=800, height=720):
        self.prefix = os.environ.get("WINEPREFIX")
        if not self.prefix or not os.path.isdir(self.prefix):
            sys.exit("WINEPREFIX must name a prefix made with: session.py prefix-create DIR")
        for tool in (WINE, "Xvfb"):
            if not shutil.which(tool):
                sys.exit(f"{tool} is missing: run scripts/setup-debian")
        self.server, self.display = start_xvfb(f"{width}x{height}")
        self.env = wine_environment(self.prefix, self.display)
        # A wineserver left from another display would keep that display's screen: every Wine
        # process of the prefix belongs to this test run, and the session starts with none.
        subprocess.run([wineserver(self.env), "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver(self.env), "-w"], env=self.env, stderr=subprocess.DEVNULL)

    def start(self, program, *arguments, **options):
        options.setdefault("env", self.env)
        return subprocess.Popen([*WINE_COMMAND, program, *arguments], **options)

    def screenshot(self, path, crop=None):
        command = ["import", "-window", "root"]
        if crop:
            left, top, width, height = crop
            command += ["-crop", f"{width}x{height}+{left}+{top}", "+repage"]
        subprocess.run(command + [path], check=True, env=self.env)

    def pixels(self, left, top, width, height):
        """The RGB values of a rectangle of the screen, row by row."""
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "shot.png")
            self.screenshot(shot, (left, top, width, height))
            raw = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], check=True,
                                 capture_output=True).stdout
        rows = []
        for y in range(height):
            rows.append([tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)])
        return rows

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        # Every Wine process of the prefix was started by this test: end them before the display.
        subprocess.run([wineserver(self.env), "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver(self.env), "-w"], env=self.env, stderr=subprocess.DEVNULL)
        self.server.terminate()  # lets Xvfb remove its socket and lock
        self.server.wait()


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "prefix-create":
        create_prefix(os.path.abspath(sys.argv[2]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "prefix-remove":
        remove_prefix(os.path.abspath(sys.argv[2]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "run":
        session = WineSession()
        try:
            started = time.monotonic()
            program = session.start(*sys.argv[2:])
            status = program.wait()
            print(f"{os.path.basename(sys.argv[2])} ended with status {status} after "
                  f"{time.monotonic() - started:.1f} s")
        finally:
            session.close()
        sys.exit(status)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
