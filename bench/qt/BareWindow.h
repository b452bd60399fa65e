// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The floor for start-up and memory: the least a Qt 6 Widgets program of ra3's shape can cost.
// One main window with a menu bar of two menus and one label that fills a client area of
// ra3's size, nothing else.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace ra3::bench {

inline void buildBareWindow(QMainWindow& window) {
    window.setWindowTitle("Bare Qt window");
    QMenu* file = window.menuBar()->addMenu("&File");
    QObject::connect(file->addAction("&Esci"), &QAction::triggered, qApp, &QApplication::quit);
    window.menuBar()->addMenu("&?");
    auto* label = new QLabel("Venerdì 31 dicembre 9999", &window);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(313, 545);  // ra3's client area in pixels
    window.setCentralWidget(label);
}

}  // namespace ra3::bench
