// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the application needs before its window is made: fonts and the icon.
#pragma once

class QApplication;

namespace ra3 {

// Maps the design's faces to the nearest installed ones and sets the window icon.
void prepareApplication(QApplication& app);

}  // namespace ra3
