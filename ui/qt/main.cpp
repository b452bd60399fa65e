// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// ra3: a perpetual calendar. One fixed window; everything it shows follows from the date.

#include <QApplication>

#include "core/Clock.h"
#include "core/Form1.h"
#include "ui/DosLauncher.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/WindowSetup.h"

int main(int argc, char* argv[]) {
    // The window opens at its designed place, which a Wayland compositor does not let a
    // program choose: where X is at hand as well, use it, unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    ra3::prepareApplication(app);

    ra3::SystemClock clock;
    ra3::QtDesktop desktop;
    ra3::Form1 form(clock, desktop);
    ra3::MainWindow window(form);
    desktop.setOwner(&window);

#ifdef _WIN32
    ra3::ShellExecuteLauncher launcher(reinterpret_cast<void*>(window.winId()));
#else
    ra3::DetachedProcessLauncher launcher(RA3_DOS_LAUNCHER);
#endif
    desktop.setLauncher(&launcher);

    window.show();
    return app.exec();
}
