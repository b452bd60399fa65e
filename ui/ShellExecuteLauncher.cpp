// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Windows desktop shell's start of a program file. Needs nothing but the Windows API.
#include <windows.h>
// shellapi.h needs the types of windows.h
#include <shellapi.h>

#include <string>

#include "ui/ShellExecuteLauncher.h"

namespace ra3 {
namespace {

std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
    return text;
}

}  // namespace

void ShellExecuteLauncher::open(std::string_view file, std::string_view directory) {
    // The wide entry point: the ANSI one cannot name a folder with letters outside the
    // system's code page, Cyrillic in an Italian Windows for example.
    const std::wstring wideFile = wide(file);
    const std::wstring wideDirectory = wide(directory);
    // No operation: the default action of a program file is to run it. The result is not
    // examined; a missing file is no error of the calendar's.
    ShellExecuteW(static_cast<HWND>(ownerWindow_), nullptr, wideFile.c_str(), nullptr,
                  wideDirectory.c_str(), SW_SHOWNORMAL);
}

}  // namespace ra3
