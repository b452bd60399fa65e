// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Stands in for every program that "Programma Dos VO2" might start: the DOS edition, a decoy
// of the same name elsewhere, a DOS emulator. Each start appends one line to the file that the
// environment variable RA3_START_LOG names, in UTF-8, fields separated by tabs: its own path,
// its working folder, the show command it was given, then its arguments as the C run-time
// splits them. It opens no window.

#include <windows.h>
// shellapi.h needs the types of windows.h
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::wstring log(32768, L'\0');
    const DWORD logLength =
        GetEnvironmentVariableW(L"RA3_START_LOG", log.data(), static_cast<DWORD>(log.size()));
    if (logLength == 0 || logLength >= log.size()) return 1;
    log.resize(logLength);

    std::wstring module(32768, L'\0');
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    std::wstring directory(32768, L'\0');
    directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    std::string line = utf8(module);
    line += '\t';
    line += utf8(directory);
    line += '\t';
    line += std::to_string(show);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i < count; ++i) {
        line += '\t';
        line += utf8(arguments[i]);
    }
    LocalFree(arguments);
    line += "\n";

    // Appended in one write, so that starts close together each leave a whole line.
    const HANDLE file =
        CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
