// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The stand-in of ra3's window (bench/qt/StandInWindow.h) as a program, started as ra3 starts:
// the scale factors, the platform's X server asked whether it answers, the application with
// ra3's setup, the window, shown. Under X, Qt's own choice of platform is ra3's, so no option
// is passed on. Built with the same compiler, flags and Qt as ra3.
//
// Usage: ra3_stand_in [--without captions|fonts|buttons]
//   captions  every label's caption empty
//   fonts     every widget in the application's default font, the design's fonts unused
//   buttons   the push buttons hidden: their bevels and captions not painted
// Each variant changes pixels: it tells what that part of the design costs, not a bar.

#include "bench/qt/StandInWindow.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/qt/WindowSetup.h"

int main(int argc, char* argv[]) {
    const std::string_view without = argc == 3 ? argv[2] : "";
    if (!(argc == 1 || (argc == 3 && std::string_view(argv[1]) == "--without" &&
                        (without == "captions" || without == "fonts" || without == "buttons")))) {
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

    const ra3::bench::FixedDay day(without == "captions");
    ra3::MainWindow window(day);
    if (without == "fonts") {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->setFont(QApplication::font());
    }
    if (without == "buttons") {
        for (QPushButton* button : window.findChildren<QPushButton*>()) button->hide();
    }
    window.show();
    return app.exec();
}
