// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/WindowSetup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <string_view>

#ifdef RA3_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ra3 {
namespace {

bool xServerAnswers() {
#ifdef RA3_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return false;
#endif
}

}  // namespace

std::string preferredPlatform(std::span<char* const> arguments) {
    for (const char* argument : arguments) {
        if (argument && std::string_view(argument) == "-platform") return {};
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return {};
    }
    return xServerAnswers() ? "xcb" : "wayland";
}

void prepareApplication(QApplication& app) {
    // Liberation Sans has Arial's metrics; it is also the closest sans serif to the
    // bitmap face "MS Sans Serif" among the free fonts.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QApplication::setApplicationName("ra3");
    QApplication::setDesktopFileName("org.example.ra3");
    app.setWindowIcon(QIcon(":/ra3/ra3.png"));
}

}  // namespace ra3
