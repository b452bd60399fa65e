// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What screen readers read of a control of the Windows window: the system's own accessible
// object of the control, with the design's name, description, role and default action in
// place of those the system would guess from the window, and the labels the control paints as
// children of its own before the windows it holds. oleacc and oleaut32 are loaded on the first
// request, from the system folder, so that a start-up without a screen reader pays nothing for
// them.
#pragma once

#include <windows.h>

#include <string>

namespace ra3 {

// What the window says of one of its controls, or of a label the control paints, now.
struct AccessibleFacts {
    std::wstring name;
    std::wstring description;
    long role = 0;               // ROLE_SYSTEM_...
    std::wstring defaultAction;  // empty: nothing to do
    std::wstring value;          // a painted label: the caption it shows
    long state = 0;              // a painted label: STATE_SYSTEM_...
};

// A painted label is child 1 to paintedCount() of its control; the windows the control holds
// follow it, from paintedCount() + 1 on, in the order of the windows (the top one first). A
// reader meets every window and every painted label the source exposes, in that order; where
// it points, a window lies above the painted labels unless they are painted on it.
class AccessibleSource {
  public:
    // child 0 is the control itself.
    virtual AccessibleFacts accessibleFacts(HWND control, long child) = 0;
    virtual long paintedCount(HWND control) = 0;
    // Whether a reader meets the painted label among the control's children.
    virtual bool paintedExposed(HWND control, long child) = 0;
    // The painted label's rectangle in the control's client area.
    virtual RECT paintedBox(HWND control, long child) = 0;
    // The painted label that has the keyboard focus, or 0.
    virtual long focusedChild(HWND control) = 0;
    // The painted label that is selected, or 0.
    virtual long selectedChild(HWND control) = 0;
    // Where the painted labels make a table: the one next to `child` in `direction`
    // (NAVDIR_UP, NAVDIR_DOWN, NAVDIR_LEFT, NAVDIR_RIGHT), or 0.
    virtual long paintedNeighbour(HWND control, long child, long direction) = 0;
    // Whether the control's painted labels are painted on the window it holds.
    virtual bool paintsOn(HWND control, HWND window) = 0;
    // Whether the window answers a reader with the source's facts (its WM_GETOBJECT comes
    // here).
    virtual bool describes(HWND window) = 0;
    // The default action, done as the click is, after the caller has returned.
    virtual void doDefaultAction(HWND control, long child) = 0;

  protected:
    ~AccessibleSource() = default;
};

// The answer to WM_GETOBJECT for the control; 0 where the system's libraries are not there.
LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, AccessibleSource& source);

}  // namespace ra3
