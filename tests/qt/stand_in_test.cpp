// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The benchmark's stand-in of the window (bench/qt/StandInWindow.h) against the real window on
// the stand-in's day: every element as Form1 shows it then, and the same image to the pixel,
// so that the bar of ra3's start-up stays the design without the calendar.
#include <gtest/gtest.h>

#include <QImage>

#include "bench/qt/StandInWindow.h"
#include "tests/qt/WindowFixture.h"
#include "tests/support/FormChecks.h"

namespace ra3::test {
namespace {

class StandInTest : public WindowTest {
  protected:
    StandInTest() : WindowTest({2027, 1, 1}) {}
};

TEST_F(StandInTest, ShowsEveryElementAsFormShowsItOnItsDay) {
    const bench::FixedDay day;
    for (const design::Label& label : design::kLabels)
        EXPECT_EQ(day.of(label.element), label.element.of(form)) << label.name;
    for (const design::Container& container : design::kContainers) {
        if (!container.visibleAs) continue;
        EXPECT_EQ(day.of({container.visibleAs}).visible, (form.*container.visibleAs).visible)
            << container.name;
    }
}

TEST_F(StandInTest, LooksLikeTheWindowToThePixel) {
    // Each grabbed while it is the active window, with the focus where the window puts it.
    const QImage real = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bench::StandIn made;
    MainWindow& standIn = made.window;
    standIn.show();
    QApplication::setActiveWindow(&standIn);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&standIn));
    const QImage stood = standIn.grab().toImage().convertToFormat(QImage::Format_RGB32);

    ASSERT_EQ(stood.size(), real.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < real.height(); ++y) {
        for (int x = 0; x < real.width(); ++x) {
            if (real.pixel(x, y) == stood.pixel(x, y)) continue;
            if (differing++ == 0) first = {x, y};
        }
    }
    EXPECT_EQ(differing, 0) << "the first at (" << first.x() << ", " << first.y() << ")";
    EXPECT_EQ(standIn.geometry(), window.geometry());
}

}  // namespace
}  // namespace ra3::test
