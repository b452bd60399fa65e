// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Loads each DLL named on its command line by its bare name, with the search a program gets
// when it narrows nothing: the planted DLLs' own check that, set native-first, they do run.

#include <windows.h>
// shellapi.h needs the types of windows.h
#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int missing = 0;
    for (int i = 1; arguments && i < count; ++i) {
        if (!LoadLibraryW(arguments[i])) ++missing;
    }
    LocalFree(arguments);
    return missing;
}
