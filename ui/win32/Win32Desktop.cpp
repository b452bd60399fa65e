// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/Win32Desktop.h"

#include <string>

#include "ui/DosLauncher.h"
#include "ui/win32/WideText.h"

namespace ra3 {

bool Win32Desktop::ownerIsShown() const { return owner_ && IsWindowVisible(owner_); }

void Win32Desktop::showBox(std::string_view title, std::string_view text) {
    // MB_OK alone: one OK button and no icon. The owner takes no input while the box is open.
    MessageBoxW(owner_, wideText(text).c_str(), wideText(title).c_str(), MB_OK);
}

std::optional<std::string> Win32Desktop::programFolder() const {
    // The path may be longer than MAX_PATH: grow the buffer until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;  // the folder cannot be known: start nothing
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L'\\');
    if (separator == std::wstring::npos) return std::nullopt;
    return utf8Text(std::wstring_view(path).substr(0, separator));
}

void Win32Desktop::openProgram(std::string_view file, std::string_view directory) {
    if (launcher_) launcher_->open(file, directory);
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
