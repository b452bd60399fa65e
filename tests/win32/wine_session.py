#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""Windows programs under Wine in a private X server (Xvfb), for the tests of the Windows window.

One Wine prefix serves all the checks of one test run: CTest makes it first and removes it last
(commands "prefix-create" and "prefix-remove"); each test starts its own Xvfb and ends every
Wine process of the prefix when it is done. "run PROGRAM [ARG ...]" runs one Windows program in
such a session and passes on its exit status.

Environment: WINEPREFIX (the prefix), RA3_WINE (the wine program, "wine" by default)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WINE = os.environ.get("RA3_WINE") or "wine"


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
    subprocess.run([WINE, "wineboot", "-i"], env=env, check=True,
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
    subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                   env=wine_environment(prefix), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Session:
    """An Xvfb display and the Wine prefix of the run."""

    def __init__(self, width=800, height=720):
        self.prefix = os.environ.get("WINEPREFIX")
        if not self.prefix or not os.path.isdir(self.prefix):
            sys.exit("WINEPREFIX must name a prefix made with: wine_session.py prefix-create DIR")
        for tool in (WINE, "Xvfb"):
            if not shutil.which(tool):
                sys.exit(f"{tool} is missing: run scripts/setup-debian")
        self.server, self.display = self._start_xvfb(width, height)
        self.env = wine_environment(self.prefix, self.display)
        # A wineserver left from another display would keep that display's screen: every Wine
        # process of the prefix belongs to this test run, and the session starts with none.
        subprocess.run([wineserver(self.env), "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver(self.env), "-w"], env=self.env, stderr=subprocess.DEVNULL)

    @staticmethod
    def _start_xvfb(width, height):
        for number in range(140, 200):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{width}x{height}x24",
                                       "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return server, f":{number}"
                if server.poll() is not None:
                    break
                time.sleep(0.05)
            if server.poll() is None:
                server.kill()
                server.wait()
        sys.exit("no free display for Xvfb")

    def start(self, program, *arguments, **options):
        options.setdefault("env", self.env)
        return subprocess.Popen([WINE, program, *arguments], **options)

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
        session = Session()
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
