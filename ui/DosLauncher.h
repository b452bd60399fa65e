// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Starting the DOS edition of the calendar, "VO2.exe", from the program's folder. Each system
// has its own launcher: ShellExecuteLauncher.h on Windows, DetachedProcessLauncher.h on Linux;
// makeDosLauncher gives the one of the system the program is built for.
#pragma once

#include <memory>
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

// What a launcher may be made from; each system's takes what it needs and leaves the rest.
struct DosLauncherSetting {
    void* ownerWindow = nullptr;           // the calendar's window (a HWND on Windows)
    std::string emulator;                  // the DOS emulator that runs the file, elsewhere
    std::vector<std::string> environment;  // "NAME=value" each, the emulator's environment
};

// The launcher of the system the program is built for, defined beside it.
std::unique_ptr<DosLauncher> makeDosLauncher(DosLauncherSetting setting);

}  // namespace ra3
