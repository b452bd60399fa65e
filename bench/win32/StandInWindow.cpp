// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A stand-in for ra3.exe's window, without the calendar: what a window of this design costs at
// least under Wine, the floor that ra3.exe's start-up is compared with. Its windows are ra3.exe's
// own, made by the same code (ui/win32/DesignWindows.h): the window, its menu bar, the
// containers (a frame with its group box) and the 17 push buttons, with the same fonts, brushes,
// icon and manifest. Its labels are painted by their containers as ra3.exe paints them, with the
// captions, colours and back styles that ra3.exe shows on Friday 1 January 2027
// (FixedDayLabels.h): no Form1, and no calendar arithmetic is linked in. A click presses a
// button and changes nothing else; a menu command ends it.
// Built with RA3_STAND_IN_WITHOUT_COMMON_CONTROLS_6, it neither asks for common controls 6 nor
// loads comctl32: its controls are user32's own.

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <cstddef>
#include <string>

#include "bench/win32/FixedDayLabels.h"
#include "ui/Design.h"
#include "ui/WideText.h"
#include "ui/win32/Brushes.h"
#include "ui/win32/CaptionPainting.h"
#include "ui/win32/DesignFonts.h"
#include "ui/win32/DesignWindows.h"

namespace {

using namespace ra3;

class StandIn {
  public:
    explicit StandIn(HINSTANCE instance)
        : windows_(createDesignWindows(instance, dpi_, fonts_, {windowProc, boxProc, this})) {}
    void show(int showCommand) {
        ShowWindow(windows_.window, showCommand);
        UpdateWindow(windows_.window);
    }
    int run();

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    void paintLabels(HWND box, std::size_t container);
    HBRUSH containerBrush(HWND box);

    int dpi_ = screenDpi();
    HWND window_ = nullptr;  // from its creation on
    DesignFonts fonts_{dpi_};
    Brushes brushes_;
    DesignWindows windows_;
};

StandIn* standInOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<StandIn*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<StandIn*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int StandIn::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK StandIn::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandIn* self = standInOf(window, message, lParam);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: self->window_ = window; break;
        case WM_COMMAND:
            // Every menu command ends the stand-in, "Esci" among them.
            if (lParam == 0 && LOWORD(wParam) >= kFirstMenuItemId) DestroyWindow(window);
            return 0;
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(self->containerBrush(window));
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_NCDESTROY: self->window_ = nullptr; break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK StandIn::boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    StandIn* self = standInOf(box, message, lParam);
    if (!self) return DefWindowProcW(box, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: {
            RECT inner{};
            GetClientRect(box, &inner);
            FillRect(reinterpret_cast<HDC>(wParam), &inner, self->containerBrush(box));
            return 1;
        }
        case WM_PAINT:
            self->paintLabels(box, static_cast<std::size_t>(GetDlgCtrlID(box) - kFirstContainerId));
            return 0;
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(self->containerBrush(box));
        case WM_CTLCOLORSTATIC:  // the caption of the frame's group box
            SetTextColor(reinterpret_cast<HDC>(wParam), colourRef(SystemColour::buttonText));
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(self->containerBrush(box));
        default: break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

void StandIn::paintLabels(HWND box, std::size_t container) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(box, &paint);
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        const stand_in::FixedLabel& shown = stand_in::kFixedDayLabels[i];
        if (label.parent.at() != container || !shown.visible) continue;
        const RECT place = scaledBox(label.box, dpi_);
        RECT dirty{};
        if (!IntersectRect(&dirty, &place, &paint.rcPaint)) continue;
        if (shown.backStyle == BackStyle::opaque) FillRect(dc, &place, brushes_.brush(label.back));
        SetTextColor(dc, colourRef(shown.fore));
        drawCaption(dc, place, fonts_.font(label.font), wideText(shown.caption),
                    captionFormat(label.alignment));
    }
    RestoreDC(dc, saved);
    EndPaint(box, &paint);
}

HBRUSH StandIn::containerBrush(HWND box) {
    if (box == window_) return brushes_.brush(SystemColour::buttonFace);
    return brushes_.brush(
        design::kContainers[static_cast<std::size_t>(GetDlgCtrlID(box) - kFirstContainerId)].back);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // ra3.exe's first steps: DLLs from the system folder only, two of them loaded at once.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    for (const wchar_t* dll : {L"uxtheme.dll", L"msimg32.dll"}) {
        LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
#ifndef RA3_STAND_IN_WITHOUT_COMMON_CONTROLS_6
    // The push buttons and the group box of common controls 6, which the manifest asks for.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif

    StandIn window(instance);
    window.show(showCommand);
    return window.run();
}
