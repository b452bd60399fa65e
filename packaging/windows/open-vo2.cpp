// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A tiny Windows program around the calendar's shell launcher: it asks the desktop shell to
// open "VO2.exe" from its own folder, as the menu item "Programma Dos VO2" does. Built by
// packaging/check-windows-launcher.sh to prove that the launcher compiles and links with
// the Windows API alone.
#include <windows.h>

#include <string>

#include "ui/DosLauncher.h"

namespace {

// The folder of this program's file, with its trailing backslash, in UTF-8 as the launcher
// takes it.
std::string programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.resize(path.find_last_of(L'\\') + 1);  // none found: the empty text
    if (path.empty()) return {};
    const int size = static_cast<int>(path.size());
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, path.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), size, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

}  // namespace

int main() {
    ra3::ShellExecuteLauncher launcher(nullptr);
    launcher.open("VO2.exe", programFolder());
    return 0;
}
