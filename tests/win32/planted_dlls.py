#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""DLLs planted beside ra3.exe do not run in it: a stranger's version.dll, uxtheme.dll and
msimg32.dll (and imm32.dll), set native-first (the order Windows uses for a DLL that is not a known DLL), lie
in ra3.exe's folder, which is also its working folder, as in a ZIP unpacked into Downloads.
ra3.exe opens its window, shows a box and starts a DOS-format VO2.exe through the shell (which
loads shell32 and what it needs), and ends; no planted DLL may have left its mark.

First the planted DLLs show that they do run in a program that narrows nothing."""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dos_edition  # noqa: E402
import win32_session  # noqa: E402  (which puts tests/ on the path, for the session module)
import session as wine  # noqa: E402

check = win32_session.check
# The three that ran in ra3.exe before it narrowed its search, and imm32.dll, which a system DLL
# looks for with the search of the process (and so in ra3.exe's folder first, unless narrowed).
PLANTED = ["version", "uxtheme", "msimg32", "imm32"]


def plant(folder, dll):
    for name in PLANTED:
        shutil.copy(dll, os.path.join(folder, name + ".dll"))


def marks(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".ran"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ra3", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--planted", required=True, help="the planted DLL")
    parser.add_argument("--loader", required=True, help="dll_loader.exe")
    args = parser.parse_args()
    started = time.monotonic()
    session = wine.WineSession(800, 720)
    work = tempfile.mkdtemp(prefix="ra3-planted-")
    # Native first for the planted names; Wine's own copies stay the fallback.
    env = dict(session.env, WINEDLLOVERRIDES=session.env["WINEDLLOVERRIDES"] + ";" +
               ",".join(PLANTED) + "=n,b")
    calendar = None
    try:
        control = os.path.join(work, "controllo")
        os.makedirs(control)
        plant(control, args.planted)
        loader = os.path.join(control, "dll_loader.exe")
        shutil.copy(args.loader, loader)
        session.start(loader, *(name + ".dll" for name in PLANTED), env=env, cwd=control).wait()
        expected = [name + ".dll.ran" for name in sorted(PLANTED)]
        if not check(marks(control) == expected,
                     f"the planted DLLs run in a program that narrows nothing (marks: {marks(control)})"):
            sys.exit("the planted DLLs cannot show anything here")

        folder = os.path.join(work, "Download", "ra3")
        os.makedirs(folder)
        plant(folder, args.planted)
        program = os.path.join(folder, "ra3.exe")
        shutil.copy(args.ra3, program)
        with open(os.path.join(folder, "VO2.exe"), "wb") as dos:
            dos.write(dos_edition.dos_program())
        try:
            calendar = win32_session.Calendar(session, args, program, env=env, cwd=folder)
        except SystemExit as no_window:
            check(False, f"ra3.exe shows its window ({no_window}; marks: {marks(folder)})")
            raise
        calendar.keys("alt+question", "v")
        check(wine.wait_for(calendar.probe.boxes, 10) != [], "the version box opens")
        session.xdotool("key", "Return")
        wine.wait_for(lambda: not calendar.probe.boxes(), 10)
        dos_edition.choose_dos_edition(calendar)  # a DOS program, no emulator: the shell
        time.sleep(3)
        calendar.keys("alt+f", "e")
        status = calendar.wait_exit()
        check(status == 0, f"ra3.exe ends with status 0 (status {status})")
        check(marks(folder) == [], f"no planted DLL ran in ra3.exe (marks: {marks(folder)})")
    finally:
        if calendar:
            calendar.close()
        session.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"     {time.monotonic() - started:.0f} s")
    win32_session.checks.finish()


if __name__ == "__main__":
    main()
