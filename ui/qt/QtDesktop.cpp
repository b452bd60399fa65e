// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/QtDesktop.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "ui/DosLauncher.h"
#include "ui/ProgramFolder.h"
#include "ui/qt/QtText.h"

namespace ra3 {
void QtDesktop::showInfoBox(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, qText(title), qText(text), QMessageBox::Ok, owner_);
    box.setObjectName("infoBox");
    box.setTextFormat(Qt::PlainText);               // the lines are shown as they stand
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // no icon anywhere in the box
    box.exec();
}

std::optional<std::string> QtDesktop::programFolder() const {
#ifdef _WIN32
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
#else
    return executableFolder();
#endif
}

void QtDesktop::openProgram(std::string_view file, std::string_view directory) {
    if (launcher_) launcher_->open(file, directory);
}

void QtDesktop::endProgram() {
    // Nothing to save or ask: leave the event loop before the next event.
    QCoreApplication::exit(0);
}

}  // namespace ra3
