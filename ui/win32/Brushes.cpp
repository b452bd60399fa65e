// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/Brushes.h"

#include <variant>

namespace ra3 {

// Turns a design colour into a COLORREF or a brush to paint with. Fixed colours go through
// colourRef and their brushes stay in fixed_ until the destructor; system colours bypass that
// list.
COLORREF colourRef(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        return GetSysColor(static_cast<int>(*system));  // the enum holds the index
    }
    const Rgb rgb = std::get<Rgb>(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

LRESULT eraseWith(HWND box, WPARAM dc, HBRUSH brush) {
    RECT inner{};
    GetClientRect(box, &inner);
    FillRect(reinterpret_cast<HDC>(dc), &inner, brush);
    // Nonzero tells Windows the background is erased, so WM_PAINT does not ask for it again.
    return 1;
}

LRESULT groupBoxCaptionColours(WPARAM dc, HBRUSH frame) {
    SetTextColor(reinterpret_cast<HDC>(dc), colourRef(SystemColour::buttonText));
    SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
    return reinterpret_cast<LRESULT>(frame);
}

// Handles from brush() for fixed colours end here, so callers neither delete them nor use them
// afterwards.
Brushes::~Brushes() {
    for (const auto& [colour, handle] : fixed_) DeleteObject(handle);
}

HBRUSH Brushes::brush(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        return GetSysColorBrush(static_cast<int>(*system));  // owned by the system
    }
    const COLORREF fixed = colourRef(colour);
    // Keyed by the COLORREF, so equal fixed colours share one handle.
    for (const auto& [value, handle] : fixed_) {
        if (value == fixed) return handle;
    }
    HBRUSH handle = CreateSolidBrush(fixed);
    fixed_.emplace_back(fixed, handle);
    return handle;
}

}  // namespace ra3
