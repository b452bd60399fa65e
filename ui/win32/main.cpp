// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// ra3 for Windows: a perpetual calendar in one fixed window, on the Windows API alone.

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <clocale>

#include "core/Form1.h"
#include "ui/ShellExecuteLauncher.h"
#include "ui/SystemClock.h"
#include "ui/win32/MainWindow.h"
#include "ui/win32/Win32Desktop.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Every DLL loaded from here on, and the DLLs it needs, comes from the system folder: a
    // DLL of the same name beside ra3.exe (a ZIP unpacked into Downloads) or in the working
    // folder is never loaded. The window's DLLs are loaded only now (ra3.exe delay-loads them).
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Some system DLLs load others by a search of their own that starts in ra3.exe's folder
    // (Wine's delay-loading does); loaded first from the system folder, those are found loaded.
    for (const wchar_t* dll : {L"uxtheme.dll", L"msimg32.dll"}) {
        LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }

    // The push buttons and the group box of common controls 6, which the manifest asks for.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // Numbers are read with the user's decimal separator, as the Qt edition does.
    std::setlocale(LC_ALL, "");

    ra3::SystemClock clock;
    ra3::Win32Desktop desktop;
    ra3::Form1 form(clock, desktop);
    ra3::MainWindow window(form, instance);
    desktop.setOwner(window.handle());
    ra3::ShellExecuteLauncher launcher(window.handle());
    desktop.setLauncher(&launcher);

    window.show(showCommand);
    desktop.showWaitingBoxes();  // a notice of the start-up, over the window it speaks of
    return window.run();
}
