// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What screen readers read of a control of the Windows window: the system's own accessible
// object of the control, with the design's name, description, role and default action in
// place of those the system would guess from the window. oleacc and oleaut32 are loaded on the
// first request, from the system folder, so that a start-up without a screen reader pays
// nothing for them.
#pragma once

#include <windows.h>

#include <string>

namespace ra3 {

// What the window says of one of its controls now.
struct AccessibleFacts {
    std::wstring name;
    std::wstring description;
    long role = 0;               // ROLE_SYSTEM_...
    std::wstring defaultAction;  // empty: nothing to do
};

class AccessibleSource {
  public:
    virtual AccessibleFacts accessibleFacts(HWND control) = 0;
    // The control's default action, done as its click is, after the caller has returned.
    virtual void doDefaultAction(HWND control) = 0;

  protected:
    ~AccessibleSource() = default;
};

// The answer to WM_GETOBJECT for the control; 0 where the system's libraries are not there.
LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, AccessibleSource& source);

}  // namespace ra3
