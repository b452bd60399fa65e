// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Windows desktop shell's start of a program file. Needs nothing but the Windows API.
#include <shellapi.h>
#include <windows.h>

#include <string>

#include "ui/DosLauncher.h"

namespace ra3 {
namespace {

// The shell's ANSI entry point takes texts in the system's code page.
std::string ansiText(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wideLength);
    const int ansiLength =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(ansiLength), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, ansi.data(), ansiLength, nullptr,
                        nullptr);
    return ansi;
}

}  // namespace

void ShellExecuteLauncher::open(std::string_view file, std::string_view directory) {
    const std::string ansiFile = ansiText(file);
    const std::string ansiDirectory = ansiText(directory);
    // The default action of a program file is to run it; the result is not examined.
    ShellExecuteA(static_cast<HWND>(ownerWindow_), nullptr, ansiFile.c_str(), nullptr,
                  ansiDirectory.c_str(), SW_SHOWNORMAL);
}

}  // namespace ra3
