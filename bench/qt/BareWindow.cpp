// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The bare Qt window that ra3's start-up and memory are compared with. Built with the same
// compiler, flags and Qt as ra3.

#include "bench/qt/BareWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    ra3::bench::buildBareWindow(window);
    window.show();
    return app.exec();
}
