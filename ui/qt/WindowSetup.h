// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the application needs before its window is made: the platform, fonts and the icon.
#pragma once

#include <memory>
#include <span>
#include <string>

class QApplication;
class QFont;

namespace ra3 {

namespace design {
struct Font;
}

// The platform plugin to ask Qt for, or "" for Qt's own choice. The window opens at its
// designed place, which a Wayland compositor does not let a program choose: where the X
// server of DISPLAY answers (within kXServerAnswerLimit), that is "xcb"; else, where a
// compositor listens on WAYLAND_DISPLAY, "wayland"; else there is no display to open the
// window on, and `noDisplay` says so. A platform the user asked for, by QT_QPA_PLATFORM or by
// -platform among `arguments`, is left alone.
struct PlatformChoice {
    std::string platform;
    // The connection that found the X server answering. Keep it until the application is
    // made: were it the server's only client, closing it first would make the server reset
    // just as Qt connects.
    std::shared_ptr<void> xServer;
    // Where no display can be reached: the one line that the calendar says before it ends
    // with status 1, for the toolkit would end it with an abort.
    std::string noDisplay;
};
PlatformChoice preferredPlatform(std::span<char* const> arguments);

// Raises the scale factors below 1 that the user asks Qt for (QT_SCALE_FACTOR, and each of
// QT_SCREEN_SCALE_FACTORS) to 1, where Qt cannot paint below 1: then every widget is painted
// at full size into a window shrunk by the factor, and most captions fall outside their
// labels. Call before the application is made; it changes the calendar's own environment.
void raiseScaleFactorsBelowOne();

// Gives the menus and the boxes the window's own default font, and sets the window icon.
void prepareApplication(QApplication& app);

// A font of the design on this desktop: its face or the nearest installed one (the same for
// all of the design's faces, found once), at its size in pixels at 96 dpi, which keeps the
// design's proportions under any scaling. Where the face is wider or taller than Arial, the
// size is made smaller until the widest captions in that font fit their labels, across and
// from top to baseline. Call once the application is made.
QFont designFont(const design::Font& font);

}  // namespace ra3
