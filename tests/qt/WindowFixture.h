// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A real window on a fixed day, with a desktop that records what the menus ask of it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/Form1.h"
#include "tests/support/Elements.h"
#include "tests/support/TestDoubles.h"
#include "ui/qt/MainWindow.h"

// Gives each test a shown and active MainWindow over a Form1 on a fixed clock, with helpers that
// find widgets by object name and click them. PrintTo lets gtest print a QRect as numbers in its
// failure messages.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
         << ")";
}

namespace ra3::test {

class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(CalendarDate today = {2008, 3, 5}) : clock(today) {}

    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Widget = QWidget>
    Widget* widget(const char* name) {
        auto* found = window.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << "no widget named " << name;
        return found;
    }
    QLabel* label(const char* name) { return widget<QLabel>(name); }
    QString text(const char* name) { return label(name)->text(); }

    void click(const char* buttonName, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(widget<QPushButton>(buttonName), Qt::LeftButton);
    }

    // Members are built in this order and destroyed in reverse: form is made from clock and
    // desktop, and window from form, so each stays after what it is made from.
    FixedClock clock;
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
    MainWindow window{form};
};

}  // namespace ra3::test
