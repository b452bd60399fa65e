// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the desktops of both windows share. The load event runs before the window is first
// shown, so a box it asks for (the notice of a system date outside the calendar) waits until
// the window is on the screen and then stands over it. The program's folder is the system's
// answer, and the DOS edition starts through the system's launcher. Standard library only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Desktop.h"
#include "ui/DosLauncher.h"
#include "ui/ProgramFolder.h"

namespace ra3 {

class WindowDesktop : public Desktop {
  public:
    // A box asked for while the owner is not on the screen waits for showWaitingBoxes(); any
    // other returns when the user has closed it.
    void showInfoBox(std::string_view title, std::string_view text) final {
        if (!ownerIsShown()) {
            waitingBoxes_.emplace_back(title, text);
            return;
        }
        showBox(title, text);
    }

    // Called once the window is shown; each waiting box is shown once.
    void showWaitingBoxes() {
        for (const auto& [title, text] : std::exchange(waitingBoxes_, {})) showBox(title, text);
    }

    // The DOS edition starts through `launcher`; before one is set, nothing starts.
    void setLauncher(DosLauncher* launcher) { launcher_ = launcher; }

    std::optional<std::string> programFolder() const final { return executableFolder(); }
    void openProgram(std::string_view file, std::string_view directory) final {
        if (launcher_) launcher_->open(file, directory);
    }

  protected:
    virtual bool ownerIsShown() const = 0;
    // The modal box itself, over the owner.
    virtual void showBox(std::string_view title, std::string_view text) = 0;

  private:
    std::vector<std::pair<std::string, std::string>> waitingBoxes_;  // title, text
    DosLauncher* launcher_ = nullptr;
};

}  // namespace ra3
