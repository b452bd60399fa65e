// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Runs the platform tests on Qt's offscreen platform with one screen of the size that
// RA3_TEST_SCREEN names, 1280 x 1024 when it names none.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/qt/OffscreenScreen.h"
#include "ui/qt/WindowSetup.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("RA3_TEST_SCREEN")) qputenv("RA3_TEST_SCREEN", "1280x1024");
    const QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM", ra3::test::offscreenPlatform(folder));
    ra3::test::giveRuntimeFolder(folder);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ra3::prepareApplication(app);
    return RUN_ALL_TESTS();
}
