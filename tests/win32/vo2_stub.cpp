// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Stands in for the DOS edition "VO2.exe" in the end-to-end test: it writes how it was started
// into the file that the environment variable RA3_VO2_REPORT names, in UTF-8, one item a line:
// its working directory, its own path, its command line and the show command it was given.
// It opens no window.

#include <windows.h>

#include <string>

#include "ui/WideText.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    wchar_t report[MAX_PATH * 4];
    if (GetEnvironmentVariableW(L"RA3_VO2_REPORT", report, MAX_PATH * 4) == 0) return 1;

    wchar_t directory[MAX_PATH * 4];
    const DWORD directoryLength = GetCurrentDirectoryW(MAX_PATH * 4, directory);
    wchar_t module[MAX_PATH * 4];
    const DWORD moduleLength = GetModuleFileNameW(nullptr, module, MAX_PATH * 4);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    const std::string text =
        "directory=" + ra3::utf8Text(std::wstring(directory, directoryLength)) +
        "\nmodule=" + ra3::utf8Text(std::wstring(module, moduleLength)) +
        "\ncommand=" + ra3::utf8Text(GetCommandLineW()) + "\nshow=" + std::to_string(show) + "\n";
    HANDLE file = CreateFileW(report, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
