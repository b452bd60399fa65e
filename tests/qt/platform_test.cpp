// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window and its boxes on the screen they are given: the window at its designed place
// where it fits and moved just enough where it does not, and each information box with its
// lines as the text gives them, inside the screen. Each run has one screen (platform_main.cpp).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include "core/Form1.h"
#include "tests/support/TestDoubles.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtDesktop.h"

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
         << ")";
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace ra3::test {
namespace {

// The real window with the real desktop, whose boxes are real message boxes.
class OnScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop.setOwner(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QRect freeArea() const { return window.screen()->availableGeometry(); }

    // Chooses a menu item and hands its box, shown, to `look`; then closes it with OK.
    void withBox(const char* item, const std::function<void(QMessageBox&)>& look) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (QTest::qWaitForWindowExposed(box)) {
                QApplication::processEvents();
                look(*box);
                seen = true;
            }
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        window.findChild<QAction*>(item)->trigger();
        EXPECT_TRUE(seen) << "no box for " << item;
    }

    FixedClock clock{{2008, 3, 5}};
    QtDesktop desktop;
    Form1 form{clock, desktop};
    MainWindow window{form};
};

// Where the window's top-left corner lies on each screen of the tests, in
// device-independent pixels: the client area at 165, 98 below a menu bar of `menu` pixels,
// or as near as the free area allows.
struct Place {
    QSize freeArea;
    std::function<QPoint(int menu, QSize window)> topLeft;
};
const Place kPlaces[] = {
    {{1280, 1024}, [](int menu, QSize) { return QPoint(165, 98 - menu); }},
    // 600 pixels are too few for the designed top: up until the bottom edge is the screen's.
    {{800, 600}, [](int, QSize window) { return QPoint(165, 600 - window.height()); }},
    // Too narrow and too low: left until the right edge is the screen's, and at the top.
    {{320, 240}, [](int, QSize window) { return QPoint(320 - window.width(), 0); }},
    // 1920 x 1080 at scale 2: wide enough for the designed left edge, too low for any top.
    {{960, 540}, [](int, QSize) { return QPoint(165, 0); }},
};

using WindowPlace = OnScreen;

// The window's own area, menu bar and client area; the window manager's frame around it is
// not known before the window is shown.
TEST_F(WindowPlace, IsTheDesignedOneWhereTheWindowFitsElseJustInside) {
    const QRect frame = window.geometry();
    const QPoint client = window.findChild<QWidget*>("client")->mapToGlobal(QPoint(0, 0));
    const int menu = client.y() - frame.y();
    const Place* place = nullptr;
    for (const Place& candidate : kPlaces) {
        if (candidate.freeArea == freeArea().size()) place = &candidate;
    }
    ASSERT_NE(place, nullptr) << "no place known for a free area of " << freeArea().width() << " x "
                              << freeArea().height();
    EXPECT_EQ(frame.topLeft(), place->topLeft(menu, frame.size()));
    if (frame.width() <= freeArea().width() && frame.height() <= freeArea().height()) {
        EXPECT_TRUE(freeArea().contains(frame)) << "the window lies off the free area";
    }
}

// The lines of the five boxes, as the menu commands give them.
struct BoxLines {
    const char* item;
    int lines;
};
void PrintTo(const BoxLines& box, std::ostream* out) { *out << box.item; }

// How many lines a label shows its text in, and how much wider its widest line is than the
// label: each line of the text, wrapped as the label wraps it at its own width.
struct Shown {
    int lines = 0;
    int widerBy = 0;
};
Shown shownText(const QLabel& label) {
    Shown shown;
    const int width = label.contentsRect().width();
    const QFontMetrics metrics(label.font());
    for (const QString& paragraph : label.text().split('\n')) {
        if (!label.wordWrap()) {
            ++shown.lines;
            shown.widerBy = std::max(shown.widerBy, metrics.horizontalAdvance(paragraph) - width);
            continue;
        }
        QTextLayout layout(paragraph, label.font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++shown.lines;
        }
        layout.endLayout();
    }
    return shown;
}

class InfoBoxes : public OnScreen, public ::testing::WithParamInterface<BoxLines> {};

// On a screen of the usual size each line of the text is one line of the box.
TEST_P(InfoBoxes, ShowEachLineOfTheTextAsOneLine) {
    if (freeArea().width() < 1024) GTEST_SKIP() << "a screen too narrow for the longest lines";
    withBox(GetParam().item, [&](QMessageBox& box) {
        const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        const Shown shown = shownText(*text);
        EXPECT_EQ(shown.lines, GetParam().lines) << text->text().toStdString();
        EXPECT_LE(shown.widerBy, 0) << "the widest line is cut";
        EXPECT_TRUE(box.rect().contains(text->geometry()));
    });
}

// On any screen the box lies inside the free area, with its text and its OK button.
TEST_P(InfoBoxes, StayInsideTheScreen) {
    withBox(GetParam().item, [&](QMessageBox& box) {
        const QRect shown = box.frameGeometry();
        EXPECT_TRUE(freeArea().contains(shown)) << "box at " << shown.x() << ", " << shown.y()
                                                << ", " << shown.width() << " x " << shown.height();
        const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        EXPECT_LE(shownText(*text).widerBy, 0) << "a line is cut";
        const QRect room = text->contentsRect();
        const int flags = text->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed =
            QFontMetrics(text->font())
                .boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text->text());
        EXPECT_LE(needed.height(), room.height()) << "lines fall below the text's room";
        EXPECT_TRUE(box.rect().contains(text->geometry()));
        EXPECT_TRUE(box.rect().contains(box.button(QMessageBox::Ok)->geometry()));
    });
}

// The menus and the boxes speak in the window's own default font: "MS Sans Serif" 8 points,
// which is Liberation Sans at 11 pixels here, not the desktop's font.
TEST_F(OnScreen, MenusAndBoxesUseTheWindowsDefaultFont) {
    const QFontInfo windowFont(window.font());
    EXPECT_EQ(windowFont.family().toStdString(), "Liberation Sans");
    EXPECT_EQ(windowFont.pixelSize(), 11);
    const auto expectWindowFont = [&](const QWidget& shown, const std::string& what) {
        const QFontInfo face(shown.font());
        EXPECT_EQ(face.family().toStdString(), windowFont.family().toStdString()) << what;
        EXPECT_EQ(face.pixelSize(), windowFont.pixelSize()) << what;
    };
    expectWindowFont(*window.menuBar(), "the menu bar");
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    EXPECT_EQ(menus.size(), 3);  // File, Calendari, ?
    for (const QMenu* menu : menus) expectWindowFont(*menu, menu->objectName().toStdString());
    withBox("versione", [&](QMessageBox& box) {
        expectWindowFont(*box.findChild<QLabel*>("qt_msgbox_label"), "the box's text");
        expectWindowFont(*box.button(QMessageBox::Ok), "the box's OK");
    });
}

INSTANTIATE_TEST_SUITE_P(Boxes, InfoBoxes,
                         ::testing::Values(BoxLines{"calgul", 1}, BoxLines{"calgreg", 1},
                                           BoxLines{"versione", 5}, BoxLines{"autore", 3},
                                           BoxLines{"aiuto", 2}),
                         [](const auto& row) { return std::string(row.param.item); });

// Where a caption's ink lies, drawn as its label draws it: in an image with room all round
// the label, so that ink past any edge of the label is seen and not clipped.
QRect inkOf(const QLabel& label) {
    constexpr int kRoom = 40;
    QImage image(label.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(kRoom, kRoom);
        painter.setFont(label.font());
        // The label clips its caption at its edges; here nothing is clipped.
        const int flags = static_cast<int>(label.alignment()) | Qt::TextDontClip |
                          (label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        label.style()->drawItemText(&painter, label.contentsRect(), flags, label.palette(), true,
                                    label.text(), QPalette::WindowText);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x - kRoom, y - kRoom, 1, 1);
        }
    }
    return ink;
}

// The widest month word and the widest grid title fit their labels in whatever face the
// desktop has: at the design's size in a face with Arial's metrics, else at the largest size
// at which they fit. RA3_EXPECT_FACE names the face a run must find, so that a run with a
// narrower choice of fonts cannot pass on another face.
class WidestCaptions : public ::testing::Test {
  protected:
    FixedClock clock{{8888, 9, 28}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
    MainWindow window{form};
};

TEST_F(WidestCaptions, FitTheirLabelsInTheFaceTheDesktopHas) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& [name, caption] :
         {std::pair{"meseparola", "settembre"}, std::pair{"Label2_0", " SETTEMBRE 8888"}}) {
        SCOPED_TRACE(name);
        const auto* shown = window.findChild<QLabel*>(name);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->text(), caption);
        const QFontInfo face(shown->font());
        if (qEnvironmentVariableIsSet("RA3_EXPECT_FACE")) {
            EXPECT_TRUE(face.family().startsWith(qEnvironmentVariable("RA3_EXPECT_FACE")))
                << face.family().toStdString();
        }
        const int room = shown->contentsRect().width();
        EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), room)
            << face.family().toStdString() << " at " << face.pixelSize() << " px";
        if (face.pixelSize() < 24) {
            // No smaller than needed: one pixel more, and one of the two would be wider than
            // its label, or its ink, as the face's own metrics give it, would reach the
            // label's lower edge (they may count a pixel of overshoot that is not drawn).
            QFont larger = shown->font();
            larger.setPixelSize(face.pixelSize() + 1);
            const QFontMetrics metrics(larger);
            bool oneIsCut = false;
            for (const char* other : {"meseparola", "Label2_0"}) {
                const auto* label = window.findChild<QLabel*>(other);
                const int lowestInk =
                    metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
                oneIsCut =
                    oneIsCut ||
                    metrics.horizontalAdvance(label->text()) > label->contentsRect().width() ||
                    lowestInk >= label->contentsRect().height();
            }
            EXPECT_TRUE(oneIsCut) << "made smaller than the captions need";
        }
    }
}

// On a Wednesday of September 8888, the widest and the tallest captions of the design: every
// caption's ink lies inside its label, in whatever face the desktop has, however tall.
TEST(CaptionInk, LiesInsideItsLabel) {
    FixedClock clock{{8888, 9, 29}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
    MainWindow window{form};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.findChild<QLabel*>("risultato")->text().toStdString(), "Mercoledì");
    QStringList seen;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->window() != &window) continue;
        seen << label->objectName();
        const QRect ink = inkOf(*label);
        EXPECT_TRUE(ink.isEmpty() || label->rect().contains(ink))
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" in "
            << QFontInfo(label->font()).family().toStdString() << " at "
            << QFontInfo(label->font()).pixelSize() << " px: ink at " << ink.x() << "," << ink.y()
            << " " << ink.width() << " x " << ink.height() << ", label " << label->width() << " x "
            << label->height();
    }
    for (const char* name : {"risultato", "g2", "meseparola", "a4", "Label2_0", "Label2_7"}) {
        EXPECT_TRUE(seen.contains(name)) << name << " was not looked at";
    }
}

}  // namespace
}  // namespace ra3::test
