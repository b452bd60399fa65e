// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Qt's offscreen platform with one screen of the size that RA3_TEST_SCREEN names ("320x240"),
// and no frame around windows, as on an X server without a window manager; and a runtime
// folder of the run's own.
#pragma once

#include <QByteArray>
#include <QDir>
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

// Qt keeps its runtime files in XDG_RUNTIME_DIR, and without one warns and falls back on a
// folder in /tmp that every run of the machine shares. Where the run gives none, it gets a
// private one in `folder`, readable by its owner only, as the desktop's own is.
inline void giveRuntimeFolder(const QTemporaryDir& folder) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !folder.isValid()) return;
    const QString runtime = folder.filePath("runtime");
    if (!QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

}  // namespace ra3::test
