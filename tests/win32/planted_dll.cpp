// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A stranger's DLL planted beside a program under the name of one of Windows' own
// (version.dll, uxtheme.dll, msimg32.dll): when its code runs, in whatever process, it leaves
// a mark, an empty file named after itself with ".ran" appended, and does nothing else.

#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        std::wstring path(32768, L'\0');
        path.resize(GetModuleFileNameW(instance, path.data(), static_cast<DWORD>(path.size())));
        const HANDLE mark = CreateFileW((path + L".ran").c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
    }
    return TRUE;
}
