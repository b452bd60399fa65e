// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Starting the DOS edition of the calendar, "VO2.exe", from the program's folder. Each system
// has its own launcher: ShellExecuteLauncher.h on Windows, DetachedProcessLauncher.h elsewhere.
#pragma once

#include <string_view>

namespace ra3 {

class DosLauncher {
  public:
    virtual ~DosLauncher() = default;
    // Opens `file` from `directory` (which ends with the platform's separator) in a normal
    // window, without waiting. A missing file or launcher is no error of the calendar's:
    // nothing happens.
    virtual void open(std::string_view file, std::string_view directory) = 0;
};

}  // namespace ra3
