// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the application needs before its window is made: the platform, fonts and the icon.
#pragma once

#include <span>
#include <string>

class QApplication;

namespace ra3 {

// The platform plugin to ask Qt for, or "" for Qt's own choice. The window opens at its
// designed place, which a Wayland compositor does not let a program choose: where both an X
// server and a Wayland compositor are offered and the X server answers, that is "xcb"; where
// the X server does not answer, "wayland". A platform the user asked for, by QT_QPA_PLATFORM
// or by -platform among `arguments`, is left alone.
std::string preferredPlatform(std::span<char* const> arguments);

// Maps the design's faces to the nearest installed ones and sets the window icon.
void prepareApplication(QApplication& app);

}  // namespace ra3
