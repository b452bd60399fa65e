#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3 under Xvfb starts the DOS edition from the folder of its own executable: run
from another folder that holds a VO2.exe of its own, from a folder whose name is Latin-1 and
not UTF-8, with the environment the user gave ra3, and not at all when the folder cannot be known (no /proc and an argv[0] that names
another folder, or a path too long to be named). A recording program stands in for the DOS
emulator, under the name ra3 was built to start.

Usage: launch_end_to_end.py RA3_BINARY LAUNCHER_NAME"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
import session  # noqa: E402

BINARY, LAUNCHER = sys.argv[1], sys.argv[2]
EXIT_OPTIONS = {"dosbox": ["-exit"], "dosbox-x": ["-exit"]}  # close with the program

# Writes what it was started with: arguments and working directory as the bytes they are
# (as Latin-1 text), its environment, and from the system's own record of it the signals it
# blocks, its process group and its session.
RECORDER = """#!/usr/bin/python3
import json, os, sys
report = os.environ["RA3_LAUNCH_REPORT"]
latin1 = lambda text: os.fsencode(text).decode("latin-1")
with open("/proc/self/status") as status:
    blocked = next(line.split()[1] for line in status if line.startswith("SigBlk:"))
with open("/proc/self/stat") as stat:
    fields = stat.read().rsplit(")", 1)[1].split()
with open(report + ".tmp", "w") as out:
    json.dump({"argv": [latin1(a) for a in sys.argv[1:]], "cwd": latin1(os.getcwd()),
               "env": dict(os.environ), "pid": os.getpid(), "blocked": blocked,
               "group": int(fields[2]), "session": int(fields[3])}, out)
os.rename(report + ".tmp", report)
"""

# The tokens of a start from the desktop, which are meant for ra3's own window.
START_TOKENS = {"DESKTOP_STARTUP_ID": "ra3-avvio_TIME1234", "XDG_ACTIVATION_TOKEN": "ra3-attivazione"}


def process_ids(pid):
    """The process group and the session of a running process, from /proc."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[2]), int(fields[3])


checks = session.Checks()


def latin1(path):
    return os.fsencode(path).decode("latin-1")


def dos_edition(folder):
    with open(os.path.join(folder, b"VO2.exe"), "wb") as out:
        out.write(b"MZ")


def received(report, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(report):
            with open(report) as recorded:
                return json.load(recorded)
        time.sleep(0.1)
    return None


class Run:
    """ra3 started from `command` in `cwd`; "Programma Dos VO2" chosen from its File menu."""

    def __init__(self, xvfb, base, name, command, cwd=None, extra_env=None, **start):
        self.name, self.base = name, base
        self.report = os.path.join(base, f"report-{name}")
        self.env = xvfb.env(PATH=os.path.join(base, "bin") + os.pathsep + os.environ["PATH"],
                            RA3_LAUNCH_REPORT=self.report, **(extra_env or {}))
        self.program = session.start(command, self.env, cwd=cwd, **start)
        self.window = session.wait_for_window(self.program, self.env)

    def choose_dos_edition(self, wait):
        # "Programma Dos VO2" has no access key: it follows "Calendari" in the File menu.
        session.keys(self.env, self.window, "alt+f", "Down", "Return")
        return received(self.report, wait)

    def still_usable_and_ends(self, without_proc=False):
        checks.check(self.program.poll() is None, f"{self.name}: ra3 still runs")
        session.keys(self.env, self.window, "alt+f", "e")
        try:
            self.program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        status = self.program.returncode
        said = session.stop(self.program)
        # A sanitizer build reads its options and looks for leaks through /proc, and fails
        # at the end without it: that is the sanitizer's failure, not ra3's.
        if without_proc and "LeakSanitizer has encountered a fatal error" in said:
            status = 0
        checks.check(status == 0, f"{self.name}: \"Esci\" ends ra3 (status {status})")
        if checks.failures and said:
            print(f"ra3 said:\n{said}")


def from_another_folder(xvfb, base):
    # The executable lies in a folder named in Latin-1; it is run from a folder that holds a
    # VO2.exe of its own.
    folder = os.path.join(os.fsencode(base), b"citt\xe0")
    os.mkdir(folder)
    shutil.copy2(BINARY, os.path.join(folder, b"ra3"))
    dos_edition(folder)
    elsewhere = os.path.join(base, "altrove")
    os.mkdir(elsewhere)
    dos_edition(os.fsencode(elsewhere))

    # A Wayland session is offered as well, and the X server answers: ra3 runs on X, and the
    # launcher gets the user's environment, with nothing of that choice in it.
    # It was started from the desktop, with the tokens of that start.
    run = Run(xvfb, base, "latin1", [os.path.join(folder, b"ra3")], cwd=elsewhere,
              extra_env={"WAYLAND_DISPLAY": "wayland-ra3-assente", **START_TOKENS})
    calendar_group, calendar_session = process_ids(run.program.pid)
    launch = run.choose_dos_edition(wait=10)
    if checks.check(launch is not None, "latin1: the launcher starts"):
        expected = [latin1(os.path.join(folder, b"VO2.exe"))] + EXIT_OPTIONS.get(LAUNCHER, [])
        checks.check(launch["argv"] == expected,
                     f"latin1: the launcher gets {expected} (got {launch['argv']})")
        checks.check(launch["cwd"] == latin1(folder),
                     f"latin1: in the executable's folder (in {launch['cwd']!r})")
        given = {name: value for name, value in run.env.items() if name not in START_TOKENS}
        changed = {name: (given.get(name), launch["env"].get(name))
                   for name in set(given) | set(launch["env"])
                   if given.get(name) != launch["env"].get(name)}
        checks.check(not changed, f"latin1: the launcher gets ra3's environment as it was given,"
                     f" without the tokens of ra3's start (changed: {changed})")
        checks.check(int(launch["blocked"], 16) == 0,
                     f"latin1: the launcher blocks no signal (blocks {launch['blocked']})")
        checks.check(launch["session"] != calendar_session and launch["session"] == launch["pid"],
                     f"latin1: the launcher leads a session of its own (session {launch['session']},"
                     f" ra3's {calendar_session})")
        checks.check(launch["group"] != calendar_group,
                     f"latin1: the launcher is not in ra3's process group (group {launch['group']})")
    run.still_usable_and_ends()


def without_proc(xvfb, base):
    # Without /proc the executable's folder cannot be known; argv[0] names the other folder.
    namespace = ["unshare", "--mount"] if os.getuid() == 0 else ["unshare", "--map-root-user", "--mount"]
    if subprocess.run(namespace + ["true"], capture_output=True).returncode != 0:
        print("skip without_proc: no mount namespace here")
        return
    pretend = os.path.join(base, "altrove", "ra3")  # an executable, but not this one
    with open(pretend, "w") as out:
        out.write("#!/bin/sh\n")
    os.chmod(pretend, 0o755)
    command = namespace + [
        "sh", "-c", 'mount -t tmpfs none /proc && exec "$@"', "sh", sys.executable, "-c",
        "import os, sys; os.execv(sys.argv[1], sys.argv[2:])", os.path.abspath(BINARY), pretend]
    run = Run(xvfb, base, "no_proc", command, cwd="/")
    launch = run.choose_dos_edition(wait=3)
    checks.check(launch is None, "no_proc: nothing starts"
                 + ("" if launch is None else f" (started {launch['argv']} in {launch['cwd']})"))
    run.still_usable_and_ends(without_proc=True)


def too_long_a_path(xvfb, base):
    # A folder whose path is longer than any the system can name.
    here = os.open(base, os.O_RDONLY | os.O_DIRECTORY)
    length = len(base)
    while length <= 4200:
        os.mkdir("c" * 200, dir_fd=here)
        deeper = os.open("c" * 200, os.O_RDONLY | os.O_DIRECTORY, dir_fd=here)
        os.close(here)
        here, length = deeper, length + 201
    with open(BINARY, "rb") as source:
        program = os.open("ra3", os.O_WRONLY | os.O_CREAT, 0o755, dir_fd=here)
        os.write(program, source.read())
        os.close(program)
    with open(os.open("VO2.exe", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=here), "wb") as out:
        out.write(b"MZ")

    run = Run(xvfb, base, "long_path", ["./ra3"], pass_fds=(here,),
              preexec_fn=lambda: os.fchdir(here))
    os.close(here)
    launch = run.choose_dos_edition(wait=3)
    checks.check(launch is None, "long_path: nothing starts"
                 + ("" if launch is None else f" (started {launch['argv']} in {launch['cwd']})"))
    run.still_usable_and_ends()


def main():
    if "/" in LAUNCHER:
        print(f"skip: ra3 was built to start {LAUNCHER}, which no program on PATH can stand in for")
        sys.exit(77)
    session.require("Xvfb", "xdotool", "xwininfo")
    base = tempfile.mkdtemp(prefix="ra3-launch-")
    try:
        os.mkdir(os.path.join(base, "bin"))
        recorder = os.path.join(base, "bin", LAUNCHER)
        with open(recorder, "w") as out:
            out.write(RECORDER)
        os.chmod(recorder, 0o755)
        with session.Xvfb() as xvfb:
            from_another_folder(xvfb, base)
            without_proc(xvfb, base)
            too_long_a_path(xvfb, base)
    finally:
        # rmtree cannot name the deepest folders by their full path: remove them from inside.
        subprocess.run(["rm", "-rf", base], check=False)
    checks.finish()


if __name__ == "__main__":
    main()
