// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The bare Win32 window that ra3.exe's start-up and memory are compared with: the least a
// Windows program of ra3's shape can cost. One window of ra3's style (caption, window menu,
// minimise box, fixed border) with a menu bar of two menus and one label that fills a
// client area of ra3's size; user32 and gdi32 only. Built like ra3.exe.

#include <windows.h>

namespace {

constexpr int kClientWidth = 313;  // ra3's client area in pixels at 96 dpi
constexpr int kClientHeight = 545;
constexpr int kExit = 1;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == kExit) DestroyWindow(window);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HMENU createMenus() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, kExit, L"&Esci");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"&?");
    return bar;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = windowProc;
    form.hInstance = instance;
    form.lpszClassName = L"ra3.BareWindow";
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    RegisterClassExW(&form);

    // ra3's place and size: the client area at (165, 98), below the menu bar.
    RECT frame{165, 98, 165 + kClientWidth, 98 + kClientHeight};
    AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
    HWND window = CreateWindowExW(0, form.lpszClassName, L"Bare Win32 window", kStyle, frame.left,
                                  frame.top, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, createMenus(), instance, nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", L"Venerd\u00EC 31 dicembre 9999",
                                 WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, kClientWidth,
                                 kClientHeight, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
