// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Qt gives it to the menu commands: modal boxes, the program's folder, the
// start of the DOS edition and the end of the program.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Desktop.h"

class QWidget;

namespace ra3 {

class DosLauncher;

class QtDesktop final : public Desktop {
  public:
    // Boxes are modal to `owner`; the DOS edition starts through `launcher`.
    void setOwner(QWidget* owner) { owner_ = owner; }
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
    QWidget* owner_ = nullptr;
    DosLauncher* launcher_ = nullptr;
    std::vector<std::pair<std::string, std::string>> waitingBoxes_;  // title, text
};

}  // namespace ra3
