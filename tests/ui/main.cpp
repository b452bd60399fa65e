// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Runs the window's tests on Qt's offscreen platform, with real widgets and no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/WindowSetup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ra3::prepareApplication(app);
    return RUN_ALL_TESTS();
}
