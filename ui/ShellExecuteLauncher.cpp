// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Windows desktop shell's start of a program file. Needs nothing but the Windows API.
#include <windows.h>
// shellapi.h needs the types of windows.h
#include <shellapi.h>

#include <string>

#include "ui/ShellExecuteLauncher.h"
#include "ui/WideText.h"

namespace ra3 {

void ShellExecuteLauncher::open(std::string_view file, std::string_view directory) {
    // The wide entry point: the ANSI one cannot name a folder with letters outside the
    // system's code page, Cyrillic in an Italian Windows for example.
    const std::wstring wideFile = wideText(file);
    const std::wstring wideDirectory = wideText(directory);
    // No operation: the default action of a program file is to run it. The result is not
    // examined; a missing file is no error of the calendar's.
    ShellExecuteW(static_cast<HWND>(ownerWindow_), nullptr, wideFile.c_str(), nullptr,
                  wideDirectory.c_str(), SW_SHOWNORMAL);
}

}  // namespace ra3
