// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/Win32Desktop.h"

#include <string>

#include "ui/WideText.h"

namespace ra3 {

bool Win32Desktop::ownerIsShown() const { return owner_ && IsWindowVisible(owner_); }

void Win32Desktop::showBox(std::string_view title, std::string_view text) {
    // MB_OK alone: one OK button and no icon. The owner takes no input while the box is open.
    MessageBoxW(owner_, wideText(text).c_str(), wideText(title).c_str(), MB_OK);
}

void Win32Desktop::endProgram() {
    // Destroying the window ends the message loop with status 0 and drops every input still
    // queued for it, so no further event is handled.
    if (owner_) {
        DestroyWindow(owner_);
    } else {
        PostQuitMessage(0);
    }
}

}  // namespace ra3
