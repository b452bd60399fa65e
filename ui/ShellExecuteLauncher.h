// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS edition's launcher on Windows.
#pragma once

#include <string_view>

#include "ui/DosLauncher.h"

namespace ra3 {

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

}  // namespace ra3
