// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Starting the DOS edition of the calendar, "VO2.exe", from the program's folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ra3 {

class DosLauncher {
  public:
    virtual ~DosLauncher() = default;
    // Opens `file` from `directory` (which ends with the platform's separator) in a normal
    // window, without waiting. A missing file or launcher is no error of the calendar's:
    // nothing happens.
    virtual void open(std::string_view file, std::string_view directory) = 0;
};

#ifdef _WIN32
// The start on Windows, of the file in `directory` and no other, in the wide forms, so that a
// folder named with letters outside the system's ANSI code page works as well. A Windows
// program is started directly; a DOS program by an installed DOS emulator, or else by the
// desktop shell, on behalf of the owner window.
class ShellExecuteLauncher final : public DosLauncher {
  public:
    // `ownerWindow` is the HWND of the calendar's window, or nullptr.
    explicit ShellExecuteLauncher(void* ownerWindow) : ownerWindow_(ownerWindow) {}
    void open(std::string_view file, std::string_view directory) override;

  private:
    void* ownerWindow_;
};
#endif

// Elsewhere a DOS emulator runs it: `launcher` (a program on PATH or a full path) is started
// as a process of the system's, not the calendar's, with the full path of the file as its
// first argument and the directory as its working directory; the DOS emulators that
// ui/DosEmulator.h knows also get their option to close when the program ends. No shell is
// involved, so no character of the folder's name can change what runs, and nothing of the start
// stays with the calendar.
class DetachedProcessLauncher final : public DosLauncher {
  public:
    // The launcher starts with `environment` ("NAME=value" each).
    DetachedProcessLauncher(std::string launcher, std::vector<std::string> environment)
        : launcher_(std::move(launcher)), environment_(std::move(environment)) {}
    // The launcher starts with the environment the calendar has when it is made.
    explicit DetachedProcessLauncher(std::string launcher)
        : DetachedProcessLauncher(std::move(launcher), currentEnvironment()) {}
    void open(std::string_view file, std::string_view directory) override;

    // The environment of the calendar's process as it is now.
    static std::vector<std::string> currentEnvironment();

  private:
    std::string launcher_;
    std::vector<std::string> environment_;
};

}  // namespace ra3
