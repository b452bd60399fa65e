// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The stand-in of ra3's window (bench/qt/StandInWindow.h) as a program, started as ra3 starts:
// the scale factors, the platform's X server asked whether it answers, the application with
// ra3's setup, the window, shown. Under X, Qt's own choice of platform is ra3's, so no option
// is passed on. Built with the same compiler, flags and Qt as ra3.
//
// Usage: ra3_stand_in [--without captions|fonts|buttons]
// A variant changes pixels: it tells what that part of the design costs, and is no bar.

#include "bench/qt/StandInWindow.h"

#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/qt/WindowSetup.h"

int main(int argc, char* argv[]) {
    using ra3::bench::Without;
    const std::optional<Without> left = argc == 1 ? Without::nothing
                                        : argc == 3 && std::string_view(argv[1]) == "--without"
                                            ? ra3::bench::without(argv[2])
                                            : std::nullopt;
    if (!left) {
        std::fprintf(stderr, "usage: %s [--without captions|fonts|buttons]\n", argv[0]);
        return 2;
    }
    ra3::raiseScaleFactorsBelowOne();
    ra3::PlatformChoice platform = ra3::preferredPlatform(std::vector<char*>(argv, argv + argc));
    if (!platform.noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", platform.noDisplay.c_str());
        return 1;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    platform.xServer.reset();
    ra3::prepareApplication(app);

    ra3::bench::StandIn standIn(*left);
    standIn.window.show();
    return app.exec();
}
