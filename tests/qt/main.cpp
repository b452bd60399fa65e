// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Runs the window's tests on Qt's offscreen platform, with real widgets and no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/qt/OffscreenScreen.h"
#include "ui/qt/WindowSetup.h"

int main(int argc, char** argv) {
    const QTemporaryDir folder;  // a screen of the size RA3_TEST_SCREEN names, where it does
    qputenv("QT_QPA_PLATFORM", ra3::test::offscreenPlatform(folder));
    ra3::test::giveRuntimeFolder(folder);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ra3::prepareApplication(app);
    return RUN_ALL_TESTS();
}
