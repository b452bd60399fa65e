// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Windows gives it to the menu commands: message boxes, the program's folder,
// the shell's start of the DOS edition and the end of the program.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Desktop.h"

namespace ra3 {

class DosLauncher;

class Win32Desktop final : public Desktop {
  public:
    // Boxes are modal to `owner`, and the end of the program destroys it; the DOS edition
    // starts through `launcher`.
    void setOwner(HWND owner) { owner_ = owner; }
    void setLauncher(DosLauncher* launcher) { launcher_ = launcher; }

    // A box asked for before the owner is on the screen, as the start-up's notice of a system
    // date outside the calendar is, waits for showWaitingBoxes(), so that it stands over the
    // window; any other returns when the user has closed it.
    void showInfoBox(std::string_view title, std::string_view text) override;
    void showWaitingBoxes();
    std::optional<std::string> programFolder() const override;
    void openProgram(std::string_view file, std::string_view directory) override;
    void endProgram() override;

  private:
    HWND owner_ = nullptr;
    DosLauncher* launcher_ = nullptr;
    std::vector<std::pair<std::string, std::string>> waitingBoxes_;  // title, text
};

}  // namespace ra3
