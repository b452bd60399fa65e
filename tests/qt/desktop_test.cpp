// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the window offers beyond the mouse: the keyboard's focus order, and captions that stay
// whole at any scale factor of the screen.

#include <QFontMetrics>
#include <QShortcut>

#include "tests/qt/WindowFixture.h"

namespace ra3::test {
namespace {

class Keyboard : public WindowTest {};

TEST_F(Keyboard, TabMovesThroughTheButtonsInReadingOrder) {
    // The month display, the word as the window opens, right after the month's "-".
    const QStringList readingOrder{"Command7",   "Command6", "Command2", "a1sopra",  "a2sopra",
                                   "a3sopra",    "a4sopra",  "Command5", "Command4", "Command3",
                                   "meseparola", "a1sotto",  "a2sotto",  "a3sotto",  "a4sotto",
                                   "Command9",   "Command8", "Command1"};
    widget(readingOrder.front().toUtf8().constData())->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < readingOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, readingOrder);
}

TEST_F(Keyboard, SpaceOnAFocusedButtonClicksIt) {
    widget("a4sopra")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text("a4"), "9");
}

// A keyboard alone switches the month display: the space bar and Enter, on the one shown,
// which keeps the focus; it draws the style's focus mark while it has the focus.
TEST_F(Keyboard, SpaceAndEnterSwitchTheFocusedMonthDisplay) {
    widget("Command3")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = label("meseparola")->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label("meseparola"));
    EXPECT_NE(label("meseparola")->grab().toImage(), unfocused);
    struct Press {
        Qt::Key key;
        const char* shown;
        const char* hidden;
        QString caption;
    };
    for (const Press& press : {Press{Qt::Key_Space, "NMese", "meseparola", "3"},
                               Press{Qt::Key_Return, "meseparola", "NMese", "marzo"},
                               Press{Qt::Key_Enter, "NMese", "meseparola", "3"}}) {
        QTest::keyClick(QApplication::focusWidget(), press.key);
        EXPECT_TRUE(label(press.shown)->isVisible()) << press.shown;
        EXPECT_FALSE(label(press.hidden)->isVisible()) << press.hidden;
        EXPECT_EQ(text(press.shown), press.caption);
        EXPECT_EQ(QApplication::focusWidget(), label(press.shown)) << press.shown;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget("a1sotto"));
}

TEST_F(Keyboard, AddsNoKeysOfItsOwn) {
    EXPECT_TRUE(window.findChildren<QShortcut*>().isEmpty());
    for (QAction* action : window.findChildren<QAction*>()) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    }
}

// Run at the screen's scale factor (QT_SCALE_FACTOR): the same places in device-independent
// pixels, and no caption cut more than on a screen of scale 1.
class ScaleFactor : public WindowTest {
  protected:
    // How many pixels a label's caption needs beyond its rectangle, wrapped as it is shown,
    // measured with the font as the screen renders it, or as an image of scale 1 does.
    static int overflow(const QLabel& shown, const QFontMetrics& metrics) {
        const QRect room = shown.contentsRect();
        const int flags = static_cast<int>(shown.alignment()) | Qt::TextWordWrap;
        const QRect needed = metrics.boundingRect(room, flags, shown.text());
        return std::max({0, needed.width() - room.width(), needed.height() - room.height()});
    }
    // On a screen of scale 1 every caption fits its label but the widest grid title,
    // " SETTEMBRE 8888", which needs 2 pixels more than the title's 225 with Liberation Sans.
    static int allowedAtScaleOne(const char* name) {
        return std::string_view(name) == "Label2_0" ? 2 : 0;
    }
    void expectNotCutMore(const char* name) {
        const QLabel& shown = *label(name);
        QImage scaleOne(1, 1, QImage::Format_RGB32);
        const int atScaleOne = overflow(shown, QFontMetrics(shown.font(), &scaleOne));
        const std::string what = std::string(name) + " \"" + text(name).toStdString() + "\"";
        EXPECT_LE(atScaleOne, allowedAtScaleOne(name)) << what << " at scale 1";
        EXPECT_LE(overflow(shown, shown.fontMetrics()), atScaleOne)
            << what << " at scale " << window.devicePixelRatioF();
    }
};

TEST_F(ScaleFactor, KeepsThePlacesAndScalesThePixels) {
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_EQ(widget("client")->size(), QSize(313, 545));
    EXPECT_EQ(widget("Label2_37")->geometry(), QRect(48, 232, 33, 28));
    const QImage image = widget("client")->grab().toImage();
    EXPECT_EQ(image.size(), QSize(qRound(313 * ratio), qRound(545 * ratio)));
}

TEST_F(ScaleFactor, LongestCaptionsStayWhole) {
    // The widest month word and title, the widest weekday, the rejection headlines.
    clock.set({8888, 9, 28});
    click("Command1");
    for (const char* name : {"meseparola", "Label2_0", "risultato", "a1", "g1", "Label1"})
        expectNotCutMore(name);
    click("Command7");  // day 38
    for (const char* name : {"risultato", "Label1"}) expectNotCutMore(name);
    clock.set({2008, 3, 26});
    click("Command1");
    expectNotCutMore("risultato");  // Mercoledì
    for (int cell = Form1::kFirstDayCell; cell <= Form1::kLastDayCell; ++cell) {
        expectNotCutMore(label2Name(cell).c_str());
    }
    for (int header = Form1::kFirstWeekdayHeader; header < Form1::kLabel2Count; ++header) {
        expectNotCutMore(label2Name(header).c_str());
    }
    click("a1sotto", 2);
    click("a4sotto", 8);  // year 0
    expectNotCutMore("risultato");
}

}  // namespace
}  // namespace ra3::test
