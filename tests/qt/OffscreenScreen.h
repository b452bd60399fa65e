// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Qt's offscreen platform with one screen of the size that RA3_TEST_SCREEN names ("320x240"),
// and no frame around windows, as on an X server without a window manager.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace ra3::test {

// The value for QT_QPA_PLATFORM: plain "offscreen" when RA3_TEST_SCREEN is unset or not a
// size, else one that reads a screen description written into `folder`.
inline QByteArray offscreenPlatform(const QTemporaryDir& folder) {
    const QList<QByteArray> sides = qgetenv("RA3_TEST_SCREEN").split('x');
    if (sides.size() != 2 || !folder.isValid()) return "offscreen";
    const QString path = folder.filePath("screen.json");
    QFile description(path);
    if (!description.open(QIODevice::WriteOnly)) return "offscreen";
    const QByteArray screen = R"({"name": "ra3-test", "x": 0, "y": 0, "width": )" + sides[0] +
                              R"(, "height": )" + sides[1] +
                              R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
    description.write(R"({"windowFrameMargins": false, "screens": [)" + screen + "]}");
    return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace ra3::test
