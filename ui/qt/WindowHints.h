// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the window manager is told of the windows of fixed size: the main window and the boxes
// can be moved and closed, the main window also minimised; none can be resized or maximised.
#pragma once

class QWidget;

namespace ra3 {

enum class Minimise { allowed, notAllowed };

// Tells the window manager so each time `window` is shown. The toolkit itself offers resizing
// to the window manager even for a window of fixed size.
void fixWindowHints(QWidget& window, Minimise minimise);

// For a message box, before it is shown: a title bar with a close button only.
void fixDialogHints(QWidget& box);

}  // namespace ra3
