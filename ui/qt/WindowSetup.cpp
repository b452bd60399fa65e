// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/WindowSetup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "ui/BuildSettings.h"

namespace ra3 {

void prepareApplication(QApplication& app) {
    // Liberation Sans has Arial's metrics; it is also the closest sans serif to the
    // bitmap face "MS Sans Serif" among the free fonts.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QApplication::setApplicationName("ra3");
    QApplication::setDesktopFileName(settings::kAppId);
    app.setWindowIcon(QIcon(":/ra3/ra3.png"));
}

}  // namespace ra3
