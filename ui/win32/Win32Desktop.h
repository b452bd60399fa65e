// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The desktop as Windows gives it to the menu commands: message boxes and the end of the
// program.
#pragma once

#include <windows.h>

#include "ui/WindowDesktop.h"

namespace ra3 {

class Win32Desktop final : public WindowDesktop {
  public:
    // Boxes are modal to `owner`, and the end of the program destroys it.
    void setOwner(HWND owner) { owner_ = owner; }

    void endProgram() override;

  private:
    bool ownerIsShown() const override;
    void showBox(std::string_view title, std::string_view text) override;

    HWND owner_ = nullptr;
};

}  // namespace ra3
