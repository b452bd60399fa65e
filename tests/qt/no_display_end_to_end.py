#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 where no display can be reached: with no display at all, a DISPLAY that names
no server, a WAYLAND_DISPLAY that names no socket, an X server that closes each connection
and one that accepts it and never answers. Each time ra3 says so in one line of its own,
in Italian or, where the locale is not Italian, in English, and ends with status 1 before the
toolkit is started (no word of the toolkit's, no abort). The X servers are sockets of the
test's own.

Usage: no_display_end_to_end.py RA3_BINARY"""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY = sys.argv[1]
ANSWER_LIMIT = 5  # seconds that ra3 gives an X server to answer
CLOSING_STARTS = 200
checks = session.Checks()


class FakeXServer:
    """A socket where an X server of an unused display number would listen (in the abstract
    namespace, where the X library looks first), which either closes each connection at once
    or holds it and never answers."""

    def __init__(self, answer):
        self.answer = answer  # "close", "never", or "none": the name is held, nothing listens
        self.held = []

    def __enter__(self):
        for number in range(700, 900):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                listener.bind(f"\0/tmp/.X11-unix/X{number}")
            except OSError:
                listener.close()
                continue
            self.listener, self.display = listener, f":{number}"
            if self.answer != "none":
                listener.listen(8)
                threading.Thread(target=self.serve, daemon=True).start()
            return self
        sys.exit("no unused display number")

    def serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            if self.answer == "close":
                client.close()
            else:
                self.held.append(client)

    def __exit__(self, *_):
        self.listener.close()
        for client in self.held:
            client.close()


def environment(locale, **variables):
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                           "LC_MESSAGES", "LANG", "LANGUAGE")}
    env.update(locale)
    env.update(variables)
    return env


ITALIAN = {"LANG": "it_IT.UTF-8"}
ENGLISH = {"LANG": "C.UTF-8"}


def expect(case, env, words, waits=False):
    """ra3 ends with status 1 and says one line that holds each of `words`; where it `waits`
    for an answer, not before its time limit is up."""
    started = time.monotonic()
    try:
        run = subprocess.run([BINARY], env=env, capture_output=True, text=True,
                             timeout=ANSWER_LIMIT * 4)
    except subprocess.TimeoutExpired:
        checks.check(False, f"{case}: ra3 ends (it still ran after {ANSWER_LIMIT * 4} s)")
        return
    took = time.monotonic() - started
    lines = run.stderr.splitlines()
    checks.check(run.returncode == 1, f"{case}: status 1 (is {run.returncode})")
    checks.check(len(lines) == 1 and lines[0].startswith("ra3: ") and not run.stdout,
                 f"{case}: one line of ra3's own ({run.stderr!r})")
    missing = [word for word in words if word not in run.stderr]
    checks.check(not missing, f"{case}: the line says {words} (missing {missing})")
    toolkit = [word for word in ("qt.qpa", "platform plugin", "Reinstalling") if word in run.stderr]
    checks.check(not toolkit, f"{case}: the toolkit was not started ({toolkit})")
    if waits:
        checks.check(took >= ANSWER_LIMIT, f"{case}: waits {ANSWER_LIMIT} s for an answer (ended after {took:.1f} s)")


def main():
    with tempfile.TemporaryDirectory(prefix="ra3-no-display-") as runtime:
        os.chmod(runtime, 0o700)
        # A display number whose socket name the test holds without listening: a connection
        # to it is refused, and no X server that starts meanwhile can take the number.
        nobody = FakeXServer("none").__enter__()
        dead = nobody.display
        wayland = {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-none"}
        cases = [
            ("no display, Italian", environment(ITALIAN),
             ["nessuno schermo", "né DISPLAY né WAYLAND_DISPLAY"]),
            ("no display, English", environment(ENGLISH),
             ["no display", "neither DISPLAY nor WAYLAND_DISPLAY"]),
            ("no display, LC_ALL Italian over an English LANG",
             environment({"LC_ALL": "it_IT.UTF-8", "LANG": "C.UTF-8"}), ["nessuno schermo"]),
            ("no display, LC_MESSAGES English over an Italian LANG",
             environment({"LC_MESSAGES": "en_GB.UTF-8", "LANG": "it_IT.UTF-8"}), ["no display"]),
            (f"DISPLAY={dead} without a server", environment(ITALIAN, DISPLAY=dead),
             [f"il server X di DISPLAY={dead} non risponde"]),
            ("WAYLAND_DISPLAY without a socket", environment(ENGLISH, **wayland),
             ["no Wayland compositor listens on WAYLAND_DISPLAY=wayland-none"]),
            ("neither of two displays", environment(ITALIAN, DISPLAY=dead, **wayland),
             [f"DISPLAY={dead} non risponde", "WAYLAND_DISPLAY=wayland-none"]),
            ("a DISPLAY of two lines stays one line", environment(ENGLISH, DISPLAY=dead + "\n:1"),
             [f"DISPLAY={dead}?:1 does not answer"]),
        ]
        for case, env, words in cases:
            expect(case, env, words)
        nobody.__exit__()
        with FakeXServer("close") as server:
            expect("an X server that closes the connection", environment(ENGLISH, DISPLAY=server.display),
                   [f"the X server of DISPLAY={server.display} does not answer"])
            # Whether the server's close comes before the first request is written is a race
            # that a single start may well not meet: many starts, each of a few milliseconds.
            statuses = {}
            for _ in range(CLOSING_STARTS):
                status = subprocess.run([BINARY], env=environment(ENGLISH, DISPLAY=server.display),
                                        capture_output=True, timeout=ANSWER_LIMIT * 4).returncode
                statuses[status] = statuses.get(status, 0) + 1
            checks.check(statuses == {1: CLOSING_STARTS},
                         f"{CLOSING_STARTS} starts against a server that closes the connection "
                         f"each end with status 1 (statuses and their counts: {statuses})")
        with FakeXServer("never") as server:
            expect("an X server that never answers", environment(ITALIAN, DISPLAY=server.display),
                   [f"DISPLAY={server.display} non ha risposto entro {ANSWER_LIMIT} secondi"],
                   waits=True)
            checks.check(len(server.held) == 1, f"the silent server was asked once ({len(server.held)})")
    checks.finish()


if __name__ == "__main__":
    main()
