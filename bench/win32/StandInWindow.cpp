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
        : windows_(createDesignWindows(instance, dpi_, fonts_, {procedure, procedure, this})) {}
    void show(int showCommand) {
        ShowWindow(windows_.window, showCommand);
        UpdateWindow(windows_.window);
    }
    int run() { return runDesignMessages(window_); }

  private:
    // Of the window and of the containers alike.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The labels of the container, or none on the window itself.
    void paintLabels(HWND box);
    HBRUSH containerBrush(HWND box);

    int dpi_ = screenDpi();
    HWND window_ = nullptr;  // from its creation on
    DesignFonts fonts_{dpi_};
    Brushes brushes_;
    DesignWindows windows_;
};

StandIn* standInOf(HWND window, UINT message, LPARAM lParam) {
    return static_cast<StandIn*>(designWindowOwner(window, message, lParam));
}

LRESULT CALLBACK StandIn::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandIn* self = standInOf(window, message, lParam);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCCREATE && !self->window_) self->window_ = window;  // made first
    const bool frame = window == self->window_;
    switch (message) {
        case WM_COMMAND:
            // Every menu command ends the stand-in, "Esci" among them.
            if (frame && lParam == 0 && LOWORD(wParam) >= kFirstMenuItemId) DestroyWindow(window);
            return 0;
        case WM_ERASEBKGND: return eraseWith(window, wParam, self->containerBrush(window));
        case WM_PAINT: self->paintLabels(window); return 0;
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(self->containerBrush(window));
        case WM_CTLCOLORSTATIC: return groupBoxCaptionColours(wParam, self->containerBrush(window));
        case WM_DESTROY:
            if (frame) PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            if (frame) self->window_ = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void StandIn::paintLabels(HWND box) {
    const auto container = static_cast<std::size_t>(GetDlgCtrlID(box) - kFirstContainerId);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(box, &paint);
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        const stand_in::FixedLabel& shown = stand_in::kFixedDayLabels[i];
        if (box == window_ || label.parent.at() != container || !shown.visible) continue;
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
