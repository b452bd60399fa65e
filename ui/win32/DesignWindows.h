// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The design's windows: the window with its menu bar, one child window per container, a group
// box for each frame's border and one push button per button, placed from the design's table
// at the screen's dpi and made in the order the focus keys take them. Labels are no windows:
// their containers paint them. ra3.exe's window and the benchmarks' stand-in of it are both
// made here; what a window does with them is its window procedures' business.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/Design.h"
#include "ui/win32/DesignFonts.h"

namespace ra3 {

// Identifiers of the controls, and of the labels in the window's own messages: the index in
// the design's table plus the first identifier of its kind. None is IDOK or IDCANCEL, which the
// dialog keys send.
inline constexpr int kFirstLabelId = 100;
inline constexpr int kFirstButtonId = 200;
inline constexpr int kFirstContainerId = 300;
inline constexpr int kFirstMenuItemId = 400;
static_assert(kFirstLabelId + static_cast<int>(design::kLabels.size()) <= kFirstButtonId);
static_assert(kFirstButtonId + static_cast<int>(design::kButtons.size()) <= kFirstContainerId);
static_assert(kFirstContainerId + static_cast<int>(design::kContainers.size()) <= kFirstMenuItemId);

// Twips at the dpi, and a box of the design in pixels at the dpi.
int scaledTwips(int twips, int dpi);
RECT scaledBox(const design::Twips& box, int dpi);

// The procedures of the window and of the containers; each gets `owner` as its creation
// parameter, in WM_NCCREATE.
struct DesignWindowProcedures {
    WNDPROC window;
    WNDPROC container;
    void* owner;
};

struct DesignWindows {
    HWND window = nullptr;         // hidden until shown
    std::vector<HWND> containers;  // by index in design::kContainers
    std::vector<HWND> buttons;     // by index in design::kButtons
    std::vector<HWND> groupBoxes;  // the borders of the frames
};

DesignWindows createDesignWindows(HINSTANCE instance, int dpi, DesignFonts& fonts,
                                  const DesignWindowProcedures& procedures);

// The owner of the window or of a container: taken from the creation parameter at
// WM_NCCREATE, kept in the window's user data; nullptr before.
void* designWindowOwner(HWND window, UINT message, LPARAM lParam);

// Runs the messages until the window is destroyed, the standard focus keys moving between the
// push buttons and pressing them; the process's exit status. The window is read at every
// message, since it is nullptr once destroyed.
int runDesignMessages(const HWND& window);

}  // namespace ra3
