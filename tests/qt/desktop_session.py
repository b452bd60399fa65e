# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""A private X desktop for end-to-end tests of the real ra3: an Xvfb server, a window manager
if one is asked for, ra3 itself, and a tally of named checks."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
from session import Checks, exit_if_ended, holds_a_socket, require, start_xvfb, wait_until_connected  # noqa: E402,F401 (the tests take them from here)

TITLE_PREFIX = "^RA3 - "


def run(*command, env=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


class Desktop:
    """Xvfb on a free display, optionally with a window manager, and ra3 started on it."""

    def __init__(self, window_manager=None, extra_env=None):
        self.server, display = start_xvfb("640x720")
        self.env = dict(os.environ, DISPLAY=display, **(extra_env or {}))
        self.env.pop("QT_QPA_PLATFORM", None)
        self.window_manager = None
        if window_manager:
            self.window_manager = subprocess.Popen(window_manager, env=self.env,
                                                   stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL)
            self._wait_for_window_manager()
        self.program = None

    def _wait_for_window_manager(self, seconds=20):
        # A window manager that runs has claimed the root window's supporting-check property.
        # The display is asked nothing before the window manager is connected: a fresh X server
        # resets when its last client leaves, and would then refuse the window manager.
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.window_manager.poll() is not None:
                sys.exit(f"the window manager ended (status {self.window_manager.returncode})")
            if not holds_a_socket(self.window_manager.pid):
                time.sleep(0.02)
                continue
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True).stdout
            if "window id" in found:
                return
            time.sleep(0.1)
        sys.exit(f"the window manager did not start within {seconds} s")

    def start(self, binary):
        self.program = subprocess.Popen([binary], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        return self.wait_for_window(TITLE_PREFIX)

    def wait_for_window(self, name_pattern, seconds=60, exclude=()):
        """The id of a shown window whose title matches; exits with ra3's words if it ends."""
        deadline = time.monotonic() + seconds
        if self.program:
            wait_until_connected(self.program, deadline)
        while time.monotonic() < deadline:
            if self.program:
                exit_if_ended(self.program, f"showing {name_pattern!r}")
            owner = ["--all", "--pid", str(self.program.pid)] if self.program else []
            found = subprocess.run(["xdotool", "search", "--onlyvisible", *owner, "--name", name_pattern],
                                   env=self.env, capture_output=True, text=True).stdout.split()
            found = [window for window in found if window not in exclude]
            if found:
                return found[0]
            time.sleep(0.1)
        sys.exit(f"no window titled {name_pattern!r} within {seconds} s")

    def close(self, failed):
        if self.program:
            if self.program.poll() is None:
                self.program.kill()
            stderr = self.program.communicate()[1].decode(errors="replace")
            if failed and stderr:
                print("ra3 said:\n" + stderr)
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait()
        self.server.terminate()  # lets Xvfb remove its socket and lock
        self.server.wait()
