// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Qt gives it to the menu commands: modal boxes and the end of the program.
#pragma once

#include "ui/WindowDesktop.h"

class QWidget;

namespace ra3 {

class QtDesktop final : public WindowDesktop {
  public:
    // Boxes are modal to `owner`.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void endProgram() override;

  private:
    bool ownerIsShown() const override;
    void showBox(std::string_view title, std::string_view text) override;

    QWidget* owner_ = nullptr;
};

}  // namespace ra3
