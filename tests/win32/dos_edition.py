#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
""""Programma Dos VO2" of the real ra3.exe under Wine in Xvfb: which program starts, from where,
with which arguments, and what does not start.

Every program that might start is start_recorder.exe under another name, and each start leaves
a line in one log. Decoys named VO2.exe lie on the PATH, in ra3.exe's working folder, in
C:\\windows and under App Paths. With no VO2.exe beside ra3.exe nothing starts at all; the one
beside it starts from folders named with blanks, "%", "&", "^", Cyrillic letters, "x%TEMP%y"
and "x%TEMP%;y", in that folder. A DOS-format VO2.exe goes to a recording dosbox.exe found under
App Paths (the machine's, then the user's) or in Program Files, with its full path and "-exit";
with no emulator only the shell is asked, on behalf of ra3's window as Wine's trace of the shell
shows, and ra3 shows nothing of its own.

--part installed: ra3.exe in C:\\Program Files\\RA3, whose blank must not split VO2.exe's path
in two, against a table of emulators registered under App Paths (in double quotes, a file that
is gone, a folder named dosbox.exe, a path too long to start, relative paths with a dosbox.exe
in the working folder, DOSBox Staging under its own name) or lying in their usual folders, and
a folder named VO2.exe. --part long: ra3.exe and VO2.exe in folders of 250 to 2,000 characters,
where beyond MAX_PATH nothing starts and ra3 lives on."""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session  # noqa: E402  (which puts tests/ on the path, for the session module)
import session as wine  # noqa: E402

check = win32_session.check
windows_path = win32_session.windows_path
APP_PATHS = r"Software\Microsoft\Windows\CurrentVersion\App Paths"
# A lone "%" and "^", "&", blanks, Cyrillic letters; a variable that exists between percent
# signs, which the shell would expand; and a ";", which the shell takes for a separator.
HOSTILE_FOLDERS = ["Calendario 100% sì & no ^ Календарь", "x%TEMP%y", "x%TEMP%;y"]


def dos_program():
    """A DOS program in the MZ format, 64 bytes of header and "mov ax, 4C00h; int 21h", whose
    e_lfanew points at the code, not at a "PE\\0\\0" signature."""
    code = bytes([0xB8, 0x00, 0x4C, 0xCD, 0x21])
    pages, last = divmod(64 + len(code), 512)
    header = struct.pack("<2sHHHHHHHHHHHHH", b"MZ", last, pages + 1, 0, 4, 0, 0xFFFF, 0, 0xB8,
                         0, 0, 0, 0x1C, 0)
    header = header.ljust(0x3C, b"\0") + struct.pack("<I", 64)
    return header + code


class Log:
    """The starts that start_recorder.exe has written down."""

    def __init__(self, path):
        self.path = path

    def clear(self):
        if os.path.exists(self.path):
            os.remove(self.path)

    def starts(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as log:
            lines = [line.rstrip("\n").split("\t") for line in log if line.endswith("\n")]
        return [{"module": f[0], "directory": f[1], "show": f[2], "arguments": f[3:]} for f in lines]

    def wait(self, count, seconds=15):
        """The starts once `count` have been written, or after the wait; and a little longer,
        so that a start too many is seen as well."""
        wine.wait_for(lambda: len(self.starts()) >= count, seconds)
        time.sleep(1)
        return self.starts()


def same_path(a, b):
    return a.lower() == b.lower()


def reg(session, *arguments):
    subprocess.run([wine.WINE, "reg", *arguments, "/f"], env=session.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def choose_dos_edition(calendar):
    calendar.keys("alt+f", "Down", "Return")  # "Programma Dos VO2" has no access key


# What Wine's shell traces of each start it is asked for (WINEDEBUG trace+exec).
SHELL_TRACE = re.compile(r"trace:exec:SHELL_execute .*?hwnd=([0-9A-Fa-f]+) .*?file=L\"(.*?)\" ")


def shell_starts(calendar):
    """(owner window, file) of each start that ra3.exe has asked the shell for so far, read from
    Wine's trace on ra3.exe's error output; it runs with trace+exec in the last folder's run."""
    data = b""
    descriptor = calendar.process.stderr.fileno()
    os.set_blocking(descriptor, False)
    while True:
        try:
            chunk = os.read(descriptor, 65536)
        except BlockingIOError:
            break
        if not chunk:
            break
        data += chunk
    calendar.shell_trace = getattr(calendar, "shell_trace", "") + data.decode(errors="replace")
    return [(int(owner, 16), file.replace("\\\\", "\\"))
            for owner, file in SHELL_TRACE.findall(calendar.shell_trace)]


def check_still_usable(calendar, what):
    probe = calendar.probe
    answers, enabled, boxes = probe.ask("answers"), probe.ask("enabled"), probe.boxes()
    check(answers == "1" and enabled == "1" and boxes == [],
          f"{what}: the calendar still answers, with no box of its own (answers {answers}, "
          f"enabled {enabled}, boxes {[b['title'] for b in boxes]})")


class Decoys:
    """A VO2.exe of a stranger's in each place the shell would look for a bare name."""

    def __init__(self, session, work, recorder):
        self.session, self.recorder = session, recorder
        self.path_folder = os.path.join(work, "sul PATH")
        self.working_folder = os.path.join(work, "cartella di lavoro")
        self.registered_folder = os.path.join(work, "registrato")
        for folder in (self.path_folder, self.working_folder, self.registered_folder):
            os.makedirs(folder)
        self.windows_folder = os.path.join(session.prefix, "drive_c", "windows")

    def places(self):
        return [("on the PATH", self.path_folder), ("in the working folder", self.working_folder),
                ("in C:\\windows", self.windows_folder), ("under App Paths", self.registered_folder)]

    def plant(self, folder):
        shutil.copy(self.recorder, os.path.join(folder, "VO2.exe"))
        if folder == self.registered_folder:
            reg(self.session, "add", rf"HKLM\{APP_PATHS}\VO2.exe", "/ve", "/d",
                windows_path(os.path.join(folder, "VO2.exe")))

    def plant_all(self):
        for _, folder in self.places():
            self.plant(folder)

    def remove_all(self):
        for _, folder in self.places():
            if os.path.exists(os.path.join(folder, "VO2.exe")):
                os.remove(os.path.join(folder, "VO2.exe"))
        subprocess.run([wine.WINE, "reg", "delete", rf"HKLM\{APP_PATHS}\VO2.exe", "/f"],
                       env=self.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def check_no_stranger(session, args, decoys, log, env, work):
    """No VO2.exe beside ra3.exe: each decoy in turn, and then all of them, start nothing."""
    folder = os.path.join(work, "senza VO2")
    os.makedirs(folder)
    program = os.path.join(folder, "ra3.exe")
    shutil.copy(args.ra3, program)
    calendar = win32_session.Calendar(session, args, program, env=env, cwd=decoys.working_folder)
    try:
        for place, decoy_folder in decoys.places() + [("everywhere at once", None)]:
            if decoy_folder:
                decoys.plant(decoy_folder)
            else:
                decoys.plant_all()
            log.clear()
            choose_dos_edition(calendar)
            time.sleep(3)
            started = log.starts()
            check(started == [], f"with no VO2.exe beside ra3.exe, a decoy {place} does not start "
                                 f"(started: {[s['module'] for s in started]})")
            decoys.remove_all()
        check_still_usable(calendar, "with no VO2.exe")
    finally:
        calendar.close()


def check_own_edition(session, args, decoys, log, env, name):
    """The VO2.exe beside ra3.exe starts, and only it, by its full path, in its folder."""
    work = tempfile.mkdtemp(prefix="ra3-vo2-")
    folder = os.path.join(work, name)
    os.makedirs(folder)
    program = os.path.join(folder, "ra3.exe")
    shutil.copy(args.ra3, program)
    own = os.path.join(folder, "VO2.exe")
    shutil.copy(args.recorder, own)
    decoys.plant_all()
    if name == HOSTILE_FOLDERS[-1]:  # the run that asks the shell: Wine traces its starts
        env = dict(env, WINEDEBUG="-all,trace+exec")
    calendar = win32_session.Calendar(session, args, program, env=env, cwd=decoys.working_folder)
    try:
        log.clear()
        choose_dos_edition(calendar)
        started = log.wait(1)
        check(len(started) == 1 and same_path(started[0]["module"], windows_path(own)),
              f"{name!r}: the VO2.exe beside ra3.exe starts, and nothing else "
              f"(started: {[s['module'] for s in started]})")
        if started:
            first = started[0]
            check(first["directory"] == windows_path(folder),
                  f"{name!r}: in its own folder {windows_path(folder)!r} (in {first['directory']!r})")
            check(first["arguments"] == [] and first["show"] == "1",
                  f"{name!r}: with no arguments, in a normal window "
                  f"(arguments {first['arguments']}, show command {first['show']})")
        check_still_usable(calendar, name)
        if name == HOSTILE_FOLDERS[-1]:
            check_dos_format(session, calendar, folder, own, args, log)
    finally:
        calendar.close()
        decoys.remove_all()
        shutil.rmtree(work, ignore_errors=True)


def check_dos_format(session, calendar, folder, own, args, log):
    """A DOS-format VO2.exe goes to the emulator, and a Windows one still starts by itself."""
    with open(own, "wb") as dos:
        dos.write(dos_program())
    emulators = tempfile.mkdtemp(prefix="ra3-emulator-")
    registered = os.path.join(emulators, "DOSBox 0.74", "dosbox.exe")
    os.makedirs(os.path.dirname(registered))
    shutil.copy(args.recorder, registered)
    program_files = os.path.join(session.prefix, "drive_c", "Program Files", "DOSBox Staging")
    installed = os.path.join(program_files, "dosbox.exe")
    expected_arguments = [windows_path(own), "-exit"]
    try:
        for root, where in (("HKLM", "under the machine's App Paths"),
                            ("HKCU", "under the user's App Paths")):
            reg(session, "add", rf"{root}\{APP_PATHS}\dosbox.exe", "/ve", "/d", windows_path(registered))
            log.clear()
            choose_dos_edition(calendar)
            started = log.wait(1)
            reg(session, "delete", rf"{root}\{APP_PATHS}\dosbox.exe")
            check(len(started) == 1 and same_path(started[0]["module"], windows_path(registered)),
                  f"a DOS VO2.exe starts the dosbox.exe registered {where}, and nothing else "
                  f"(started: {[s['module'] for s in started]})")
            if started:
                check(started[0]["arguments"] == expected_arguments,
                      f"dosbox.exe gets the full path and -exit (gets {started[0]['arguments']})")
                check(started[0]["directory"] == windows_path(folder),
                      f"dosbox.exe starts in the program's folder (in {started[0]['directory']!r})")
                check(started[0]["show"] == "1", f"in a normal window (show {started[0]['show']})")

        os.makedirs(program_files)
        shutil.copy(args.recorder, installed)
        log.clear()
        choose_dos_edition(calendar)
        started = log.wait(1)
        check(len(started) == 1 and same_path(started[0]["module"], r"C:\Program Files\DOSBox Staging\dosbox.exe"),
              f"with none registered, the dosbox.exe in Program Files starts, and nothing else "
              f"(started: {[s['module'] for s in started]})")
        if started:
            check(started[0]["arguments"] == expected_arguments and
                  started[0]["directory"] == windows_path(folder),
                  f"with the full path and -exit, in the program's folder "
                  f"({started[0]['arguments']} in {started[0]['directory']!r})")

        shutil.copy(args.recorder, own)  # a Windows program again, with the emulator still there
        log.clear()
        choose_dos_edition(calendar)
        started = log.wait(1)
        check(len(started) == 1 and same_path(started[0]["module"], windows_path(own)) and
              started[0]["arguments"] == [],
              f"a Windows VO2.exe starts by itself, not in the emulator "
              f"(started: {[(s['module'], s['arguments']) for s in started]})")

        shutil.rmtree(program_files)
        with open(own, "wb") as dos:
            dos.write(dos_program())
        log.clear()
        windows_before = sorted(calendar.probe.ask_list("windows"))
        asked_before = len(shell_starts(calendar))
        choose_dos_edition(calendar)
        time.sleep(3)
        check(log.starts() == [], f"with no emulator nothing of ours starts "
                                  f"(started: {[s['module'] for s in log.starts()]})")
        asked = shell_starts(calendar)[asked_before:]
        owner = int(calendar.probe.ask("handle"), 16)
        check(asked == [(owner, windows_path(own))],
              f"with no emulator the shell is asked once, for the full path, on behalf of ra3's "
              f"window {owner:X} (asked: {[(f'{o:X}', f) for o, f in asked]})")
        shown = [w for w in sorted(calendar.probe.ask_list("windows")) if w not in windows_before]
        print(f"     with no emulator the shell shows: {shown}")
        check_still_usable(calendar, "a DOS VO2.exe with no emulator")
    finally:
        shutil.rmtree(emulators, ignore_errors=True)
        shutil.rmtree(program_files, ignore_errors=True)


# What a path may be long for CreateProcess and for a working folder: MAX_PATH characters with
# the ending NUL.
MAX_PATH = 260
# Folders of ra3.exe and VO2.exe, by the length of their Windows name: VO2.exe's full path in
# the last that fits (251 + "\VO2.exe" is 259 characters), in the first that does not, and
# far beyond, where Wine's CreateProcessW corrupted its heap.
LONG_FOLDERS = [250, 251, 252, 260, 300, 400, 1000, 2000]


def long_folder(parent, length):
    """A new folder under `parent` whose Windows name has exactly `length` characters, made of
    parts of at most 200 characters (Linux allows no name of more than 255 bytes)."""
    folder, part = parent, 0
    while len(windows_path(folder)) < length:
        room = length - len(windows_path(folder))  # a separator and the part's name
        size = room - 1 if room <= 201 else 100
        folder = os.path.join(folder, (f"{part}calendario perpetuo " * 20)[:size])
        part += 1
    assert len(windows_path(folder)) == length, (folder, length)
    os.makedirs(folder)
    return folder


def wait_for_shell(calendar, before, seconds=10):
    """The shell's starts asked for after the first `before`, once one has come or after the
    wait; and a little longer, so that one too many is seen as well."""
    wine.wait_for(lambda: len(shell_starts(calendar)) > before, seconds)
    time.sleep(1.5)
    return shell_starts(calendar)[before:]


def check_outcome(calendar, log, what, expected, owner_path, short=lambda text: text):
    """After a choice of "Programma Dos VO2": `expected` is the one start of ours that comes
    ({"module", "arguments", "directory"}), "shell" when the shell alone is asked, for
    `owner_path`, on behalf of ra3's window, or None when nothing at all starts. `short` shortens
    the paths in the messages. Returns what happened: the programs that started and "shell",
    "nothing", or "ended" when ra3.exe is gone."""
    asked_before = len(shell_starts(calendar))
    log.clear()
    choose_dos_edition(calendar)
    if expected == "shell":
        asked = wait_for_shell(calendar, asked_before)
        started = log.starts()
    elif expected:
        started = log.wait(1)
        asked = shell_starts(calendar)[asked_before:]
    else:
        time.sleep(3)
        started, asked = log.starts(), shell_starts(calendar)[asked_before:]
    if calendar.process.poll() is not None:
        check(False, f"{what}: ra3.exe lives on (it ended with status "
                     f"{calendar.process.returncode}, saying {calendar.shell_trace[-200:]!r})")
        return "ended"
    got = [(short(s["module"]), [short(a) for a in s["arguments"]], short(s["directory"]), s["show"])
           for s in started]
    if expected and expected != "shell":
        check(len(started) == 1 and same_path(started[0]["module"], expected["module"]) and
              started[0]["arguments"] == expected["arguments"] and
              same_path(started[0]["directory"], expected["directory"]) and
              started[0]["show"] == "1",
              f"{what}: {short(expected['module'])} starts with "
              f"{[short(a) for a in expected['arguments']]} in {short(expected['directory'])!r}, "
              f"in a normal window, and nothing else (started: {got})")
    else:
        check(started == [], f"{what}: nothing of ours starts (started: {got})")
    owner = int(calendar.probe.ask("handle"), 16)
    shell_expected = [(owner, owner_path)] if expected == "shell" else []
    check(asked == shell_expected,
          f"{what}: the shell is asked "
          f"{'once for ' + short(owner_path) if shell_expected else 'nothing'}"
          f" (asked: {[(f'{o:X}', short(f)) for o, f in asked]})")
    check_still_usable(calendar, what)
    happened = [s["module"].split("\\")[-1] for s in started] + ["shell"] * len(asked)
    return "+".join(happened) or "nothing"


def check_long_folders(session, args, decoys, log, env, work):
    """ra3.exe and VO2.exe in folders of up to 2,000 characters: what fits starts as anywhere
    else, and beyond MAX_PATH nothing starts, neither VO2.exe nor an emulator nor the shell, and
    ra3 lives on."""
    emulator = os.path.join(work, "emulatore", "dosbox.exe")
    os.makedirs(os.path.dirname(emulator))
    shutil.copy(args.recorder, emulator)
    decoys.plant_all()
    shutil.copy(args.recorder, os.path.join(decoys.working_folder, "dosbox.exe"))
    key = rf"HKCU\{APP_PATHS}\dosbox.exe"
    env = dict(env, WINEDEBUG="-all,trace+exec")
    outcomes = []
    try:
        for length in LONG_FOLDERS:
            folder = long_folder(os.path.join(work, f"lunga {length}"), length)
            own = os.path.join(folder, "VO2.exe")
            fits = len(windows_path(own)) < MAX_PATH
            shutil.copy(args.ra3, os.path.join(folder, "ra3.exe"))
            shutil.copy(args.recorder, own)
            calendar = win32_session.Calendar(session, args, os.path.join(folder, "ra3.exe"), env=env,
                                           cwd=decoys.working_folder)
            directory = windows_path(folder)
            try:
                # (what, VO2.exe a DOS program, the emulator registered, what starts when it fits)
                cases = [
                    ("a Windows VO2.exe", False, False,
                     {"module": windows_path(own), "arguments": [], "directory": directory}),
                    ("a DOS VO2.exe and an emulator", True, True,
                     {"module": windows_path(emulator), "arguments": [windows_path(own), "-exit"],
                      "directory": directory}),
                    ("a DOS VO2.exe and no emulator", True, False, "shell"),
                ]
                seen = []
                short = lambda text: text.replace(directory, f"<{length}>")
                for what, dos, registered, when_fits in cases:
                    with open(own, "wb") as program:
                        program.write(dos_program() if dos else open(args.recorder, "rb").read())
                    if registered:
                        reg(session, "add", key, "/ve", "/d", windows_path(emulator))
                    seen.append(check_outcome(calendar, log, f"folder of {length} characters, {what}",
                                              when_fits if fits else None, windows_path(own), short))
                    if registered:
                        reg(session, "delete", key)
                    if seen[-1] == "ended":
                        break
                outcomes.append((length, len(windows_path(own)), seen))
            finally:
                calendar.close()
                shutil.rmtree(os.path.join(work, f"lunga {length}"), ignore_errors=True)
    finally:
        decoys.remove_all()
        os.remove(os.path.join(decoys.working_folder, "dosbox.exe"))
    for length, path, seen in outcomes:
        print(f"     folder {length:5} characters, VO2.exe's path {path:5}: {', '.join(seen)}")


# The emulators' keys under App Paths that ra3 reads, the user's and the machine's.
EMULATOR_KEYS = [rf"{root}\{APP_PATHS}\{name}.exe" for root in ("HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE")
                 for name in ("dosbox", "dosbox-x", "dosbox-staging")]


def set_emulator_keys(session, work, entries):
    """The App Paths entries of the emulators are `entries`, (root, program, value) each, and
    no others; in one import of a .reg file, as regedit writes them."""
    def text(value):
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    lines = ["REGEDIT4", ""] + [f"[-{key}]" for key in EMULATOR_KEYS]
    for root, program, value in entries:
        lines += ["", f"[{root}\\{APP_PATHS}\\{program}.exe]", f"@={text(value)}"]
    path = os.path.join(work, "emulators.reg")
    with open(path, "w", encoding="ascii", newline="\r\n") as reg_file:
        reg_file.write("\n".join(lines) + "\n")
    subprocess.run([wine.WINE, "regedit", "/S", windows_path(path)], env=session.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# What lies at a path: the recorder, a DOS program, or a folder.
PROGRAM, DOS, FOLDER = "program", "dos", "folder"


def check_as_installed(session, args, decoys, log, env, work):
    """ra3.exe in C:\\Program Files\\RA3, the installer's own folder, with a blank in its name:
    which emulator a DOS VO2.exe goes to, with which arguments, and when the shell is asked
    instead, for each way an emulator may be registered or lie in its usual folder; and a folder
    named VO2.exe, which nothing is asked to start."""
    W = windows_path
    drive_c = os.path.join(session.prefix, "drive_c")
    installed = os.path.join(drive_c, "Program Files", "RA3")
    own_path = r"C:\Program Files\RA3\VO2.exe"
    emulators = os.path.join(work, "emulatori")
    registered = os.path.join(emulators, "DOSBox 0.74", "dosbox.exe")
    gone = os.path.join(emulators, "DOSBox 0.73", "dosbox.exe")
    staging = os.path.join(emulators, "DOSBox Staging", "dosbox-staging.exe")
    folder_named = os.path.join(emulators, "cartella", "dosbox.exe")
    too_long = os.path.join(long_folder(os.path.join(emulators, "lunga"), 300), "dosbox.exe")
    usual = os.path.join(drive_c, "Program Files", "DOSBox Staging", "dosbox.exe")
    usual_x = os.path.join(drive_c, "Program Files", "DOSBox-X", "dosbox-x.exe")
    decoy = os.path.join(decoys.working_folder, "dosbox.exe")  # in ra3's working folder

    def emulator(module):
        return {"module": module, "arguments": [own_path, "-exit"], "directory": r"C:\Program Files\RA3"}

    # (what, VO2.exe a DOS program or a folder, App Paths entries, what lies where, what starts)
    cases = [
        ("registered by the machine, in a folder with a blank", DOS,
         [("HKEY_LOCAL_MACHINE", "dosbox", W(registered))], [(registered, PROGRAM)],
         emulator(W(registered))),
        ("registered by the user in double quotes", DOS,
         [("HKEY_CURRENT_USER", "dosbox", f'"{W(registered)}"')], [(registered, PROGRAM)],
         emulator(W(registered))),
        ("the user's entry names a file that is gone, the machine's one that is there", DOS,
         [("HKEY_CURRENT_USER", "dosbox", W(gone)), ("HKEY_LOCAL_MACHINE", "dosbox", W(registered))],
         [(registered, PROGRAM)], emulator(W(registered))),
        ("the only entry names a file that is gone", DOS,
         [("HKEY_LOCAL_MACHINE", "dosbox", W(gone))], [], "shell"),
        ("the entry names a folder called dosbox.exe", DOS,
         [("HKEY_CURRENT_USER", "dosbox", W(folder_named))], [(folder_named, FOLDER)], "shell"),
        ("a folder called dosbox.exe in DOSBox Staging's usual place, DOSBox-X in its own", DOS,
         [], [(usual, FOLDER), (usual_x, PROGRAM)],
         emulator(r"C:\Program Files\DOSBox-X\dosbox-x.exe")),
        ("DOSBox Staging registered under its own program name", DOS,
         [("HKEY_LOCAL_MACHINE", "dosbox-staging", W(staging))], [(staging, PROGRAM)],
         emulator(W(staging))),
        ("the entry names a path too long to start", DOS,
         [("HKEY_CURRENT_USER", "dosbox", W(too_long))], [(too_long, PROGRAM)], "shell"),
        # A dosbox.exe lies in ra3's working folder: no relative entry may lead to it.
        ("the entry is a bare name", DOS,
         [("HKEY_CURRENT_USER", "dosbox", "dosbox.exe")], [], "shell"),
        ("the entry is relative to the working folder", DOS,
         [("HKEY_LOCAL_MACHINE", "dosbox", ".\\dosbox.exe")], [], "shell"),
        ("the entry is relative to the working folder of its drive", DOS,
         [("HKEY_CURRENT_USER", "dosbox", "Z:dosbox.exe")], [], "shell"),
        ("the entry is relative to the root of the working drive", DOS,
         [("HKEY_CURRENT_USER", "dosbox", W(decoy)[2:])], [], "shell"),
        ("a folder called VO2.exe, an emulator registered", FOLDER,
         [("HKEY_LOCAL_MACHINE", "dosbox", W(registered))], [(registered, PROGRAM)], None),
        ("a folder called VO2.exe and no emulator", FOLDER, [], [], None),
    ]
    os.makedirs(installed)
    shutil.copy(args.ra3, os.path.join(installed, "ra3.exe"))
    shutil.copy(args.recorder, decoy)
    own = os.path.join(installed, "VO2.exe")
    calendar = win32_session.Calendar(session, args, r"C:\Program Files\RA3\ra3.exe",
                                   env=dict(env, WINEDEBUG="-all,trace+exec"),
                                   cwd=decoys.working_folder)
    outcomes = []
    try:
        for what, vo2, entries, files, expected in cases:
            for path, kind in files:
                os.makedirs(path if kind == FOLDER else os.path.dirname(path), exist_ok=True)
                if kind == PROGRAM:
                    shutil.copy(args.recorder, path)
            if vo2 == FOLDER:
                os.makedirs(own)
            else:
                with open(own, "wb") as program:
                    program.write(dos_program())
            set_emulator_keys(session, work, entries)
            outcomes.append((what, check_outcome(calendar, log, what, expected, own_path)))
            for path, kind in files:
                shutil.rmtree(path) if kind == FOLDER else os.remove(path)
            shutil.rmtree(own) if vo2 == FOLDER else os.remove(own)
            if outcomes[-1][1] == "ended":
                break
    finally:
        calendar.close()
        set_emulator_keys(session, work, [])
        shutil.rmtree(installed, ignore_errors=True)
        for path in (usual, usual_x):
            shutil.rmtree(os.path.dirname(path), ignore_errors=True)
        os.remove(decoy)
    for what, happened in outcomes:
        print(f"     {what}: {happened}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ra3", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--recorder", required=True)
    parser.add_argument("--part", choices=["folders", "installed", "long"], default="folders")
    args = parser.parse_args()
    started = time.monotonic()
    session = wine.WineSession(800, 720)
    work = tempfile.mkdtemp(prefix="ra3-dos-edition-")
    log = Log(os.path.join(work, "starts.log"))
    decoys = Decoys(session, work, args.recorder)
    # The decoy folder is on the PATH of every program of the session.
    env = dict(session.env, RA3_START_LOG=windows_path(log.path),
               WINEPATH=windows_path(decoys.path_folder))
    try:
        if args.part == "folders":
            check_no_stranger(session, args, decoys, log, env, work)
            for name in HOSTILE_FOLDERS:
                check_own_edition(session, args, decoys, log, env, name)
        elif args.part == "long":
            check_long_folders(session, args, decoys, log, env, work)
        else:
            check_as_installed(session, args, decoys, log, env, work)
    finally:
        decoys.remove_all()
        session.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f"     {time.monotonic() - started:.0f} s")
    win32_session.checks.finish()


if __name__ == "__main__":
    main()
