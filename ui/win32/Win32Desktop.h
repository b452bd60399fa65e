// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Windows gives it to the menu commands: message boxes, the program's folder,
// the shell's start of the DOS edition and the end of the program.
#pragma once

#include <windows.h>

#include "ui/WindowDesktop.h"

namespace ra3 {

class DosLauncher;

class Win32Desktop final : public WindowDesktop {
  public:
    // Boxes are modal to `owner`, and the end of the program destroys it; the DOS edition
    // starts through `launcher`.
    void setOwner(HWND owner) { owner_ = owner; }
    void setLauncher(DosLauncher* launcher) { launcher_ = launcher; }

    std::optional<std::string> programFolder() const override;
    void openProgram(std::string_view file, std::string_view directory) override;
    void endProgram() override;

  private:
    bool ownerIsShown() const override;
    void showBox(std::string_view title, std::string_view text) override;

    HWND owner_ = nullptr;
    DosLauncher* launcher_ = nullptr;
};

}  // namespace ra3
