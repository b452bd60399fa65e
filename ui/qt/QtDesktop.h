// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Qt gives it to the menu commands: modal boxes, the program's folder, the
// start of the DOS edition and the end of the program.
#pragma once

#include "core/Desktop.h"

class QWidget;

namespace ra3 {

class DosLauncher;

class QtDesktop final : public Desktop {
  public:
    // Boxes are modal to `owner`; the DOS edition starts through `launcher`.
    void setOwner(QWidget* owner) { owner_ = owner; }
    void setLauncher(DosLauncher* launcher) { launcher_ = launcher; }

    void showInfoBox(std::string_view title, std::string_view text) override;
    std::optional<std::string> programFolder() const override;
    void openProgram(std::string_view file, std::string_view directory) override;
    void endProgram() override;

  private:
    QWidget* owner_ = nullptr;
    DosLauncher* launcher_ = nullptr;
};

}  // namespace ra3
