// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Qt gives it to the menu commands: modal boxes, the program's folder, the
// start of the DOS edition and the end of the program.
#pragma once

#include "ui/WindowDesktop.h"

class QWidget;

namespace ra3 {

class DosLauncher;

class QtDesktop final : public WindowDesktop {
  public:
    // Boxes are modal to `owner`; the DOS edition starts through `launcher`.
    void setOwner(QWidget* owner) { owner_ = owner; }
    void setLauncher(DosLauncher* launcher) { launcher_ = launcher; }

    std::optional<std::string> programFolder() const override;
    void openProgram(std::string_view file, std::string_view directory) override;
    void endProgram() override;

  private:
    bool ownerIsShown() const override;
    void showBox(std::string_view title, std::string_view text) override;

    QWidget* owner_ = nullptr;
    DosLauncher* launcher_ = nullptr;
};

}  // namespace ra3
