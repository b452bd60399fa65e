// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// ra3: a perpetual calendar. One fixed window; everything it shows follows from the date.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "ui/DetachedProcessLauncher.h"
#include "ui/SystemClock.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/WindowSetup.h"

int main(int argc, char* argv[]) {
    // The DOS edition starts with the environment the user started the calendar with, all but
    // the tokens of the calendar's own start, which the toolkit takes for this window.
    std::vector<std::string> userEnvironment = ra3::DetachedProcessLauncher::currentEnvironment();
    std::erase_if(userEnvironment, [](const std::string& variable) {
        return variable.starts_with("DESKTOP_STARTUP_ID=") ||
               variable.starts_with("XDG_ACTIVATION_TOKEN=");
    });

    // From here on only the calendar's own environment changes.
    ra3::raiseScaleFactorsBelowOne();

    // The platform is chosen on the command line, so that nothing of the choice reaches the
    // environment that the DOS edition inherits.
    std::vector<char*> arguments(argv, argv + argc);
    std::string platformOption = "-platform";
    ra3::PlatformChoice platform = ra3::preferredPlatform(arguments);
    if (!platform.noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", platform.noDisplay.c_str());
        return 1;
    }
    if (!platform.platform.empty()) {
        arguments.insert(arguments.begin() + 1, {platformOption.data(), platform.platform.data()});
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    QApplication app(argumentCount, arguments.data());
    platform.xServer.reset();  // Qt holds its own connection now
    ra3::prepareApplication(app);

    ra3::SystemClock clock;
    ra3::QtDesktop desktop;
    ra3::Form1 form(clock, desktop);
    ra3::MainWindow window(form);
    desktop.setOwner(&window);

    const std::unique_ptr<ra3::DosLauncher> launcher = ra3::makeDosLauncher(
        {.emulator = RA3_DOS_LAUNCHER, .environment = std::move(userEnvironment)});
    desktop.setLauncher(launcher.get());

    window.show();
    // A notice of the start-up, once the window it speaks of is on the screen.
    QTimer::singleShot(0, &window, [&desktop] { desktop.showWaitingBoxes(); });
    return app.exec();
}
