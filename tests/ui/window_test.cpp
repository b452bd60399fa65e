// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The real window offscreen: real widgets, real clicks, and what they show afterwards.

#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QPalette>

#include "tests/ui/WindowFixture.h"

namespace ra3::test {
namespace {

// Opened on Wednesday 5 March 2008; March 2008 begins on a Saturday, in cell 6.
class WindowClicks : public WindowTest {
  protected:
    // A day counts as marked when its label fills its own background. The other day labels leave
    // the fill off and let the container show through, so the flag tells them apart without
    // grabbing pixels.
    bool isMarked(int cell) {
        const QLabel* day = label(("Label2_" + std::to_string(cell)).c_str());
        return day->autoFillBackground();
    }
    // Cell numbers come back in ascending order, so comparing with a list of one number proves two
    // things at once: that cell is marked and no other day cell is. The title Label2_0 fills its
    // background too, which is why the walk must start after it.
    std::vector<int> markedCells() {
        std::vector<int> marked;
        for (int cell = Form1::kFirstDayCell; cell <= Form1::kLastDayCell; ++cell) {
            if (isMarked(cell)) marked.push_back(cell);
        }
        return marked;
    }
    // Thousands first, one digit per label. Leading zeros are kept, so year zero reads "0000".
    QString yearDigits() { return text("a1") + text("a2") + text("a3") + text("a4"); }
};

// With the 1st in cell 6, day d stands in cell d + 5: the 5th is in cell 10, and cell 5, just
// before the 1st, stays blank. The blank at the start of the title belongs to the expected
// caption.
TEST_F(WindowClicks, OpensOnTodayWithTheWordShown) {
    EXPECT_EQ(text("risultato"), QString::fromUtf8("Mercoledì"));
    EXPECT_EQ(yearDigits(), "2008");
    EXPECT_EQ(text("g1") + text("g2"), "05");
    EXPECT_EQ(text("meseparola"), "marzo");
    EXPECT_TRUE(label("meseparola")->isVisible());
    EXPECT_FALSE(label("NMese")->isVisible());
    EXPECT_EQ(text("Label2_0"), " MARZO 2008");
    EXPECT_EQ(text("Label2_5"), "");
    EXPECT_EQ(text("Label2_6"), "1");
    EXPECT_EQ(markedCells(), std::vector<int>{10});
}

// One more year moves 5 March from Wednesday to Thursday. The month now starts one column later,
// in cell 7, so the mark must follow the day to cell 7 + 4 = 11 and cell 6 must be emptied.
TEST_F(WindowClicks, YearSpinnerChangesDigitWeekdayTitleAndGrid) {
    click("a4sopra");
    EXPECT_EQ(yearDigits(), "2009");
    EXPECT_EQ(text("risultato"), QString::fromUtf8("Giovedì"));
    EXPECT_EQ(text("Label2_0"), " MARZO 2009");
    // March 2009 begins on a Sunday.
    EXPECT_EQ(text("Label2_6"), "");
    EXPECT_EQ(text("Label2_7"), "1");
    EXPECT_EQ(markedCells(), std::vector<int>{11});
}

// The tens digit of the day runs from 0 to 3, and the two clicks cross that wrap in opposite
// directions. Day 35 exists in no month, so it is a rejected date whatever the month and year are,
// and coming back to 05 must restore both the colour and the mark.
TEST_F(WindowClicks, DaySpinnersWrapAndRejectedDaysAreRed) {
    click("Command5");  // 05 -> 35
    EXPECT_EQ(text("g1") + text("g2"), "35");
    EXPECT_EQ(text("risultato"), "Giorno inesistente");
    // The colour is looked up under the role the label itself draws its text with, so the check
    // holds whichever palette role carries the red or the blue.
    EXPECT_EQ(label("risultato")->palette().color(label("risultato")->foregroundRole()),
              QColor(255, 0, 0));
    EXPECT_TRUE(markedCells().empty());
    click("Command7");  // 35 -> 05
    EXPECT_EQ(label("risultato")->palette().color(label("risultato")->foregroundRole()),
              QColor(0, 0, 255));
    EXPECT_EQ(markedCells(), std::vector<int>{10});
}

// The number and the word are two labels on the same rectangle, with one visible at a time. The
// click goes to the visible one, and the swap must leave the other ready to be clicked in turn.
TEST_F(WindowClicks, ClickOnTheMonthSwapsNumberAndWord) {
    QTest::mouseClick(label("meseparola"), Qt::LeftButton);
    EXPECT_TRUE(label("NMese")->isVisible());
    EXPECT_FALSE(label("meseparola")->isVisible());
    EXPECT_EQ(text("NMese"), "3");
    click("Command2");
    EXPECT_EQ(text("NMese"), "4");
    EXPECT_EQ(text("Label2_0"), " APRILE 2008");  // the title shows the word all the same
    // The month was stepped while the word was hidden; the word must come back as the new month,
    // not as the one it showed when it was hidden.
    QTest::mouseClick(label("NMese"), Qt::LeftButton);
    EXPECT_TRUE(label("meseparola")->isVisible());
    EXPECT_FALSE(label("NMese")->isVisible());
    EXPECT_EQ(text("meseparola"), "aprile");
}

// Nine steps from 3 reach 12 without passing the end of the year, so the year must stay. Command8
// then goes from 12/2008 to 1/2009 and Command9 takes the same step back, each changing the year
// along with the month.
TEST_F(WindowClicks, MonthSteppingCarriesIntoTheYear) {
    click("Command2", 9);  // March -> December, year unchanged
    EXPECT_EQ(text("meseparola"), "dicembre");
    EXPECT_EQ(yearDigits(), "2008");
    click("Command8");
    EXPECT_EQ(text("meseparola"), "gennaio");
    EXPECT_EQ(yearDigits(), "2009");
    EXPECT_EQ(text("Label2_0"), " GENNAIO 2009");
    click("Command9");
    EXPECT_EQ(text("meseparola"), "dicembre");
    EXPECT_EQ(yearDigits(), "2008");
}

TEST_F(WindowClicks, YearZeroHidesTheGridAndItsButtonsAndShowsTheDrawing) {
    QWidget* picture8 = widget("Picture8");
    // A point of the triangle's base, in Picture8's inner area: it shows only while the grid
    // that covers it is hidden. Looked for in the few device pixels around it, at any scale.
    const QPoint onTheBase(100, 3120 / 15);
    // Grabbing a widget draws its children too, so the picture of this inner area includes the
    // grid lying over the drawing.
    QWidget* surface = widget("Picture8_inner");
    // The surface is grabbed afresh at each call, so the answer follows the clicks made in
    // between. The point is scaled to device pixels, at ratio 2 from (100, 208) to (200, 416), and
    // the 5 by 5 square around it absorbs rounding.
    auto baseIsDrawn = [&] {
        const QImage image = surface->grab().toImage();
        const QColor ink = window.palette().color(QPalette::WindowText);
        const QPoint centre = onTheBase * image.devicePixelRatio();
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (image.pixelColor(centre + QPoint(dx, dy)) == ink) return true;
            }
        }
        return false;
    };
    // Checked before the year changes: if the ink were already found with the grid in place,
    // finding it later would prove nothing.
    EXPECT_FALSE(baseIsDrawn());

    // From 2008, two steps down on the thousands give 0008 and eight on the units give 0000.
    click("a1sotto", 2);
    click("a4sotto", 8);
    EXPECT_EQ(yearDigits(), "0000");
    EXPECT_EQ(text("risultato"), "Anno inesistente");
    EXPECT_FALSE(widget("Picture5")->isVisible());
    // The two buttons are children of the grid's inner area, and isVisible is false for a widget
    // whose ancestor is hidden, so hiding Picture5 is enough to take them away.
    EXPECT_FALSE(widget("Command8")->isVisible());
    EXPECT_FALSE(widget("Command9")->isVisible());
    EXPECT_TRUE(picture8->isVisible());
    EXPECT_TRUE(baseIsDrawn());

    // The first step out of year zero, to 0001, must bring the grid back over the drawing.
    click("a4sopra");
    EXPECT_TRUE(widget("Command8")->isVisible());
    EXPECT_FALSE(baseIsDrawn());
}

TEST_F(WindowClicks, MarkedCellIsDrawnInTheHighlightColourAndOthersAreTransparent) {
    const QColor highlight = window.palette().color(QPalette::Highlight);
    // Pixel (1, 1) lies in the label's corner, clear of the centred digits, so it shows the
    // background and not the text.
    auto cornerOf = [&](int cell) {
        return label(("Label2_" + std::to_string(cell)).c_str())->grab().toImage().pixelColor(1, 1);
    };
    EXPECT_EQ(cornerOf(10), highlight);
    // Cell 9 is the 4th. The month's 31 days fill cells 6 to 36, so cell 37 is the first one after
    // them. White is the back colour of Picture5, in which both stand.
    EXPECT_EQ(cornerOf(9), QColor(Qt::white));   // a day of the month
    EXPECT_EQ(cornerOf(37), QColor(Qt::white));  // an empty cell
    EXPECT_EQ(label("Label2_10")->palette().color(label("Label2_10")->foregroundRole()),
              window.palette().color(QPalette::Light));

    // The colours are the desktop's: a new scheme reaches the marked cell.
    QPalette scheme = window.palette();
    // The palette set on the window passes down to its children. A marked cell that held a fixed
    // copy of the old highlight colour would fail the check that follows.
    scheme.setColor(QPalette::Highlight, QColor(10, 120, 30));
    window.setPalette(scheme);
    EXPECT_EQ(cornerOf(10), QColor(10, 120, 30));
}

TEST_F(WindowClicks, ReturnToTodayAfterBrowsing) {
    click("a2sopra", 3);
    click("Command3");
    // The clock moves on after the window has opened, so Command1 has to ask it again; a date kept
    // from the opening would bring back 5 March 2008.
    clock.set({2026, 12, 18});
    click("Command1");
    EXPECT_EQ(yearDigits(), "2026");
    EXPECT_EQ(text("g1") + text("g2"), "18");
    EXPECT_EQ(text("meseparola"), "dicembre");
    EXPECT_EQ(text("risultato"), QString::fromUtf8("Venerdì"));
}

// The designed place and size of each element, in pixels at 96 dpi, within its container.
struct Placement {
    // The widget's object name, used also as the name of the test case, so it must be unique in
    // the list and made of characters GoogleTest accepts.
    const char* name;
    QRect geometry;
};

class WindowGeometry : public WindowTest, public ::testing::WithParamInterface<Placement> {};

// Positions are relative to the parent widget, which for elements of a bordered container may be
// its inner area. Day cells are 40 pixels apart across and 32 down: Label2_35, fifth row and
// seventh column, is at 8 + 6 * 40 = 248 and 72 + 4 * 32 = 200. The last cell is 37 because a
// month of 31 days starting in cell 7 ends there.
TEST_P(WindowGeometry, MatchesTheDesign) {
    EXPECT_EQ(widget(GetParam().name)->geometry(), GetParam().geometry);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Elements, WindowGeometry,
    ::testing::Values(
        Placement{"Picture4", {8, 0, 297, 41}},
        Placement{"Picture2", {8, 88, 49, 33}}, Placement{"Picture3", {72, 88, 121, 33}},
        Placement{"Picture1", {208, 88, 97, 33}}, Placement{"Picture8", {0, 160, 313, 297}},
        Placement{"Picture5", {7, 8, 297, 273}}, Placement{"Frame1", {8, 464, 297, 73}},
        Placement{"risultato", {0, 0, 297, 41}}, Placement{"g1", {0, 0, 25, 33}},
        Placement{"g2", {24, 0, 25, 33}}, Placement{"NMese", {0, 0, 121, 33}},
        Placement{"meseparola", {0, 0, 121, 33}}, Placement{"a4", {72, 0, 25, 33}},
        Placement{"Label1", {8, 20, 169, 41}}, Placement{"Label2_0", {8, 8, 225, 25}},
        Placement{"Label2_38", {8, 40, 33, 28}}, Placement{"Label2_44", {248, 40, 33, 28}},
        Placement{"Label2_1", {8, 72, 33, 28}}, Placement{"Label2_35", {248, 200, 33, 28}},
        Placement{"Label2_37", {48, 232, 33, 28}}, Placement{"Command7", {8, 56, 25, 25}},
        Placement{"Command2", {72, 56, 121, 25}}, Placement{"a4sopra", {280, 56, 25, 25}},
        Placement{"a1sotto", {208, 128, 25, 25}}, Placement{"Command3", {72, 128, 121, 25}},
        Placement{"Command9", {232, 8, 25, 25}}, Placement{"Command8", {256, 8, 25, 25}},
        Placement{"Command1", {184, 16, 105, 49}}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

class WindowFrame : public WindowTest {};

TEST_F(WindowFrame, HasItsTitleFixedSizeAndPlace) {
    EXPECT_EQ(window.windowTitle(), "RA3 - Rovudedoze rivaruze - V 3.02");
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(widget("client")->size(), QSize(313, 545));
    // The menu bar's height depends on the style and font, so it is added to the client's designed
    // height instead of being part of a fixed number.
    EXPECT_EQ(window.size(), QSize(313, 545 + window.menuBar()->height()));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(widget("client")->mapToGlobal(QPoint(0, 0)), QPoint(165, 98));
}

// Parentage decides what hides together and what covers what: the grid lies over the drawing, and
// its cells and buttons vanish with it.
TEST_F(WindowFrame, GridSitsInsideTheDrawingContainer) {
    EXPECT_EQ(widget("Picture5")->parentWidget(), widget("Picture8_inner"));
    EXPECT_EQ(widget("Label2_20")->parentWidget(), widget("Picture5_inner"));
    EXPECT_EQ(widget("Command8")->parentWidget(), widget("Picture5_inner"));
    EXPECT_EQ(widget("Command1")->parentWidget(), widget("Frame1"));
}

TEST_F(WindowFrame, FontsAreTheNearestInstalledFaces) {
    struct Expected {
        const char* name;
        int pixelSize;
        bool bold;
    };
    for (const Expected& e : {Expected{"risultato", 32, false}, Expected{"meseparola", 24, false},
                              Expected{"g1", 24, false}, Expected{"Label2_0", 24, false},
                              Expected{"Label1", 11, false}, Expected{"Command8", 24, true}}) {
        SCOPED_TRACE(e.name);
        // QFontInfo describes the face really in use after font matching, while QFont would just
        // repeat what was asked for. The test therefore needs Liberation Sans installed.
        const QFontInfo face(widget(e.name)->font());
        EXPECT_EQ(face.family(), "Liberation Sans");
        EXPECT_EQ(face.pixelSize(), e.pixelSize);
        EXPECT_EQ(face.bold(), e.bold);
    }
}

TEST_F(WindowFrame, NotesWrapAtBlanksAndAreCutAtTheLabelsLowerEdge) {
    QLabel* notes = label("Label1");
    EXPECT_EQ(notes->text(), "Calendario Gregoriano\nAnno bisestile\n");
    // A caption of many lines, the last ones longer than the label is wide.
    form.Label1.caption =
        "uno\ndue\ntre\nquattro\ncinque cinque cinque cinque cinque cinque cinque";
    // The caption was changed in the form's data; showForm carries it to the QLabel.
    window.showForm();
    EXPECT_GT(notes->heightForWidth(notes->width()), notes->height())
        << "the caption fits: nothing to cut";
    // Nothing of it is drawn below the label, inside the frame.
    const QImage frame = widget("Frame1")->grab().toImage();
    const qreal ratio = frame.devicePixelRatio();
    const QColor face = widget("Frame1")->palette().color(QPalette::Button);
    // QRect::bottom() is the last row inside, here 20 + 41 - 1 = 60, so the strip covers rows 61
    // to 65, still within the frame's height of 73.
    const QRect below(notes->x(), notes->geometry().bottom() + 1, notes->width(), 5);
    for (int y = below.top(); y <= below.bottom(); ++y) {
        for (int x = below.left(); x <= below.right(); ++x) {
            // An assertion, to stop at the first wrong pixel instead of reporting hundreds of
            // them.
            ASSERT_EQ(frame.pixelColor(QPoint(x, y) * ratio), face) << "at " << x << "," << y;
        }
    }
}

TEST_F(WindowFrame, FrameCaptionStandsInItsTopBorder) {
    QWidget* frame = widget("Frame1");
    EXPECT_EQ(frame->accessibleName(), "Note:");
    const QImage image = frame->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The border is expected at half the font's height, so that it runs through the middle of the
    // caption.
    const int borderRow = frame->fontMetrics().height() / 2;
    const QColor face = frame->palette().color(QPalette::Button);
    // The top border: one colour, not the face's, left and right of the caption.
    const QColor border = image.pixelColor(QPoint(2, borderRow) * ratio);
    EXPECT_NE(border, face);
    EXPECT_EQ(image.pixelColor(QPoint(200, borderRow) * ratio), border);
    // Where the caption stands, the border gives way to the text.
    const int captionWidth = frame->fontMetrics().horizontalAdvance("Note:");
    // Counts the border-coloured pixels along the caption's width. A full count would mean that
    // the line runs unbroken through the text.
    int borderPixelsUnderCaption = 0;
    for (int x = 8; x < 8 + captionWidth; ++x) {
        borderPixelsUnderCaption += image.pixelColor(QPoint(x, borderRow) * ratio) == border;
    }
    EXPECT_LT(borderPixelsUnderCaption, captionWidth);
    // Text centred on the border must leave some pixel that is not the face colour in the rows
    // above it; the search ends at the first one found.
    bool inkAboveTheBorder = false;
    for (int y = 0; y < borderRow && !inkAboveTheBorder; ++y) {
        for (int x = 8; x < 8 + captionWidth && !inkAboveTheBorder; ++x) {
            inkAboveTheBorder = image.pixelColor(QPoint(x, y) * ratio) != face;
        }
    }
    EXPECT_TRUE(inkAboveTheBorder) << "the caption does not reach above the border";
}

TEST_F(WindowFrame, IconIsA32By32ImageOfAtMost256Colours) {
    const QImage icon(":/ra3/ra3.png");
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    // value(0) yields an invalid size when the icon has no sizes, so a missing icon fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(window.windowIcon().availableSizes().value(0), QSize(32, 32));
}

// The designed colours, borders and alignment of the elements.
struct Look {
    const char* name;
    bool opaque;
    QPalette::ColorRole back;  // seen where the element is opaque
    Qt::Alignment horizontal;
};

// Printed by name: GoogleTest would print the bytes of the struct, its padding included.
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class DesignedLook : public WindowTest, public ::testing::WithParamInterface<Look> {};

// Opened on the 5th, the window marks cell 10 and leaves 11 transparent. For transparent labels
// the background role is not compared, so the role in their rows has no effect.
TEST_P(DesignedLook, OfTheLabels) {
    const Look& look = GetParam();
    const QLabel* shown = label(look.name);
    EXPECT_EQ(shown->autoFillBackground(), look.opaque);
    if (look.opaque) {
        EXPECT_EQ(shown->backgroundRole(), look.back);
    }
    // The alignment holds horizontal and vertical flags together; the mask leaves the horizontal
    // ones for an exact comparison.
    EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask, look.horizontal);
    EXPECT_TRUE(shown->alignment() & Qt::AlignTop);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Labels, DesignedLook,
    ::testing::Values(Look{"risultato", true, QPalette::HighlightedText, Qt::AlignHCenter},
                      Look{"g1", true, QPalette::HighlightedText, Qt::AlignHCenter},
                      Look{"a4", true, QPalette::HighlightedText, Qt::AlignHCenter},
                      Look{"meseparola", true, QPalette::HighlightedText, Qt::AlignHCenter},
                      Look{"Label1", true, QPalette::Button, Qt::AlignLeft},
                      Look{"Label2_0", true, QPalette::Highlight, Qt::AlignLeft},
                      Look{"Label2_10", true, QPalette::Highlight, Qt::AlignHCenter},
                      Look{"Label2_11", false, QPalette::Highlight, Qt::AlignHCenter},
                      Look{"Label2_38", false, QPalette::Highlight, Qt::AlignHCenter}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(WindowFrame, ContainersHaveTheirBordersAndBackColours) {
    struct Box {
        const char* name;
        QFrame::Shape shape;
        QFrame::Shadow shadow;
        // A colour and not a palette role, because some containers take the desktop's face colour
        // and others are white in whatever scheme.
        QColor back;
    };
    const QColor face = window.palette().color(QPalette::Button);
    for (const Box& box : {Box{"Picture4", QFrame::Panel, QFrame::Sunken, face},
                           Box{"Picture2", QFrame::Panel, QFrame::Sunken, face},
                           Box{"Picture3", QFrame::Panel, QFrame::Sunken, face},
                           Box{"Picture1", QFrame::Panel, QFrame::Sunken, face},
                           Box{"Picture8", QFrame::Panel, QFrame::Sunken, Qt::white},
                           Box{"Picture5", QFrame::Box, QFrame::Plain, Qt::white}}) {
        SCOPED_TRACE(box.name);
        const QFrame* frame = widget<QFrame>(box.name);
        EXPECT_EQ(frame->frameShape(), box.shape);
        EXPECT_EQ(frame->frameShadow(), box.shadow);
        EXPECT_EQ(frame->palette().color(frame->backgroundRole()), box.back);
        // Without the fill the back colour would be set in the palette but not painted.
        EXPECT_TRUE(frame->autoFillBackground());
    }
    EXPECT_EQ(label("Label2_0")->palette().color(label("Label2_0")->foregroundRole()),
              window.palette().color(QPalette::Light));
}

}  // namespace
}  // namespace ra3::test
