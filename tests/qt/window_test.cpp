// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The real window offscreen: real widgets, real clicks, and what they show afterwards.

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QtMath>
#include <cmath>

#include "tests/qt/WindowFixture.h"

namespace ra3::test {
namespace {

// Opened on Wednesday 5 March 2008; March 2008 begins on a Saturday, in cell 6.
class WindowClicks : public WindowTest {
  protected:
    bool isMarked(int cell) {
        const QLabel* day = label(label2Name(cell).c_str());
        return day->autoFillBackground();
    }
    std::vector<int> markedCells() {
        std::vector<int> marked;
        for (int cell = Form1::kFirstDayCell; cell <= Form1::kLastDayCell; ++cell) {
            if (isMarked(cell)) marked.push_back(cell);
        }
        return marked;
    }
    QString yearDigits() { return text("a1") + text("a2") + text("a3") + text("a4"); }
};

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

TEST_F(WindowClicks, DaySpinnersWrapAndRejectedDaysAreRed) {
    click("Command5");  // 05 -> 35
    EXPECT_EQ(text("g1") + text("g2"), "35");
    EXPECT_EQ(text("risultato"), "Giorno inesistente");
    EXPECT_EQ(label("risultato")->palette().color(label("risultato")->foregroundRole()),
              QColor(255, 0, 0));
    EXPECT_TRUE(markedCells().empty());
    click("Command7");  // 35 -> 05
    EXPECT_EQ(label("risultato")->palette().color(label("risultato")->foregroundRole()),
              QColor(0, 0, 255));
    EXPECT_EQ(markedCells(), std::vector<int>{10});
}

TEST_F(WindowClicks, ClickOnTheMonthSwapsNumberAndWord) {
    QTest::mouseClick(label("meseparola"), Qt::LeftButton);
    EXPECT_TRUE(label("NMese")->isVisible());
    EXPECT_FALSE(label("meseparola")->isVisible());
    EXPECT_EQ(text("NMese"), "3");
    click("Command2");
    EXPECT_EQ(text("NMese"), "4");
    EXPECT_EQ(text("Label2_0"), " APRILE 2008");  // the title shows the word all the same
    QTest::mouseClick(label("NMese"), Qt::LeftButton);
    EXPECT_TRUE(label("meseparola")->isVisible());
    EXPECT_FALSE(label("NMese")->isVisible());
    EXPECT_EQ(text("meseparola"), "aprile");
}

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
    QWidget* surface = widget("Picture8_inner");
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
    EXPECT_FALSE(baseIsDrawn());

    click("a1sotto", 2);
    click("a4sotto", 8);
    EXPECT_EQ(yearDigits(), "0000");
    EXPECT_EQ(text("risultato"), "Anno inesistente");
    EXPECT_FALSE(widget("Picture5")->isVisible());
    EXPECT_FALSE(widget("Command8")->isVisible());
    EXPECT_FALSE(widget("Command9")->isVisible());
    EXPECT_TRUE(picture8->isVisible());
    EXPECT_TRUE(baseIsDrawn());

    click("a4sopra");
    EXPECT_TRUE(widget("Command8")->isVisible());
    EXPECT_FALSE(baseIsDrawn());
}

TEST_F(WindowClicks, MarkedCellIsDrawnInTheHighlightColourAndOthersAreTransparent) {
    const QColor highlight = window.palette().color(QPalette::Highlight);
    auto cornerOf = [&](int cell) {
        return label(label2Name(cell).c_str())->grab().toImage().pixelColor(1, 1);
    };
    EXPECT_EQ(cornerOf(10), highlight);
    EXPECT_EQ(cornerOf(9), QColor(Qt::white));   // a day of the month
    EXPECT_EQ(cornerOf(37), QColor(Qt::white));  // an empty cell
    EXPECT_EQ(label("Label2_10")->palette().color(label("Label2_10")->foregroundRole()),
              window.palette().color(QPalette::Light));

    // The colours are the desktop's: a new scheme reaches the marked cell.
    QPalette scheme = window.palette();
    scheme.setColor(QPalette::Highlight, QColor(10, 120, 30));
    window.setPalette(scheme);
    EXPECT_EQ(cornerOf(10), QColor(10, 120, 30));
}

TEST_F(WindowClicks, ReturnToTodayAfterBrowsing) {
    click("a2sopra", 3);
    click("Command3");
    clock.set({2026, 12, 18});
    click("Command1");
    EXPECT_EQ(yearDigits(), "2026");
    EXPECT_EQ(text("g1") + text("g2"), "18");
    EXPECT_EQ(text("meseparola"), "dicembre");
    EXPECT_EQ(text("risultato"), QString::fromUtf8("Venerdì"));
}

// The place and size of each element in pixels at 96 dpi (15 twips to the pixel, rounded),
// within the inner area of its container ("" for the client area).
struct Placement {
    const char* name;
    const char* container;
    QRect geometry;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class WindowGeometry : public WindowTest, public ::testing::WithParamInterface<Placement> {
  protected:
    // The widget that holds the elements of a container: its inner area, or the frame itself.
    QWidget* holder(std::string_view container) {
        const std::string name(container);
        if (name.empty()) return widget("client");
        if (name == "Frame1") return widget("Frame1");
        return widget((name + "_inner").c_str());
    }
    static int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
    static QRect pixels(const design::Twips& box) {
        return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
    }
    void expectPlaced(std::string_view name, std::string_view container, const QRect& geometry) {
        SCOPED_TRACE(std::string(name));
        const QWidget* shown = widget(std::string(name).c_str());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parentWidget(), holder(container));
        EXPECT_EQ(shown->geometry(), geometry);
    }
};

// Every container, label and push button of the design, where its row of the design puts it.
TEST_F(WindowGeometry, EveryElementLiesWhereItsRowOfTheDesignPutsIt) {
    int placed = 0;
    for (const design::Container& container : design::kContainers) {
        expectPlaced(container.name, container.parent.name, pixels(container.box));
        ++placed;
    }
    for (const design::Label& label : design::kLabels) {
        expectPlaced(label.name, label.parent.name, pixels(label.box));
        ++placed;
    }
    for (const design::Button& button : design::kButtons) {
        expectPlaced(button.name, button.parent.name, pixels(button.box));
        ++placed;
    }
    EXPECT_EQ(placed, 7 + 55 + 17);
}

// Rows of the window's own definition, in pixels: the design and the window agree with them.
TEST_P(WindowGeometry, MatchesTheDefinition) {
    const Placement& placement = GetParam();
    expectPlaced(placement.name, placement.container, placement.geometry);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Definition, WindowGeometry,
    ::testing::Values(
        Placement{"Picture8", "", {0, 160, 313, 297}},              // 0, 2400, 4695, 4455
        Placement{"Picture5", "Picture8", {7, 8, 297, 273}},        // 100, 120, 4455, 4095
        Placement{"Frame1", "", {8, 464, 297, 73}},                 // 120, 6960, 4455, 1095
        Placement{"risultato", "Picture4", {0, 0, 297, 41}},        // 0, 0, 4455, 615
        Placement{"g2", "Picture2", {24, 0, 25, 33}},               // 360, 0, 375, 495
        Placement{"meseparola", "Picture3", {0, 0, 121, 33}},       // 0, 0, 1815, 495
        Placement{"Label1", "Frame1", {8, 20, 169, 41}},            // 120, 300, 2535, 615
        Placement{"Label2_0", "Picture5", {8, 8, 225, 25}},         // 120, 120, 3375, 375
        Placement{"Label2_37", "Picture5", {48, 232, 33, 28}},      // 720, 3480, 495, 420
        Placement{"Label2_44", "Picture5", {248, 40, 33, 28}},      // 3720, 600, 495, 420
        Placement{"a4sotto", "", {280, 128, 25, 25}},               // 4200, 1920, 375, 375
        Placement{"Command8", "Picture5", {256, 8, 25, 25}},        // 3840, 120, 375, 375
        Placement{"Command1", "Frame1", {184, 16, 105, 49}}),       // 2760, 240, 1575, 735
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The grid: weekday headers 38 to 44 in a row at 40, day cells seven to a row from 72, with a
// pitch of 40 across and 32 down; cells 33 by 28.
class GridGeometry : public WindowTest {};

TEST_F(GridGeometry, EveryCellAndHeaderFollowsTheGridRule) {
    QWidget* grid = widget("Picture5_inner");
    for (int column = 0; column < 7; ++column) {
        const std::string header = label2Name(38 + column);
        SCOPED_TRACE(header);
        EXPECT_EQ(widget(header.c_str())->parentWidget(), grid);
        EXPECT_EQ(widget(header.c_str())->geometry(), QRect(8 + 40 * column, 40, 33, 28));
    }
    for (int cell = 1; cell <= 37; ++cell) {
        const std::string name = label2Name(cell);
        SCOPED_TRACE(name);
        const int column = (cell - 1) % 7;
        const int row = (cell - 1) / 7;
        EXPECT_EQ(widget(name.c_str())->parentWidget(), grid);
        EXPECT_EQ(widget(name.c_str())->geometry(), QRect(8 + 40 * column, 72 + 32 * row, 33, 28));
    }
}

class WindowFrame : public WindowTest {};

// Qt's runtime folder is one of the run's own, or the desktop's: never the one in /tmp that
// Qt falls back on, shared by every run of the machine.
TEST(RuntimeFolder, IsPrivateToItsOwner) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(runtime.isEmpty());
    EXPECT_FALSE(runtime.startsWith("/tmp/runtime-")) << runtime.toStdString();
    const QFileInfo folder(runtime);
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(WindowFrame, HasItsTitleFixedSizeAndPlace) {
    EXPECT_EQ(window.windowTitle(), "RA3 - Rovudedoze rivaruze - V " RA3_TEST_VERSION);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(widget("client")->size(), QSize(313, 545));
    EXPECT_EQ(window.size(), QSize(313, 545 + window.menuBar()->height()));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(widget("client")->mapToGlobal(QPoint(0, 0)), QPoint(165, 98));
}

TEST_F(WindowFrame, GridSitsInsideTheDrawingContainer) {
    EXPECT_EQ(widget("Picture5")->parentWidget(), widget("Picture8_inner"));
    EXPECT_EQ(widget("Label2_20")->parentWidget(), widget("Picture5_inner"));
    EXPECT_EQ(widget("Command8")->parentWidget(), widget("Picture5_inner"));
    EXPECT_EQ(widget("Command1")->parentWidget(), widget("Frame1"));
}

// The face each element is designed with, and the one it gets: Liberation Sans,
// metric-compatible with Arial, stands in for both designed faces, and each element asks for
// it by its own name, found once for all. Pixel sizes are the points at 96 dpi.
struct FontUse {
    const char* name;
    const char* designedFamily;
    int pixelSize;
    bool bold;
};

void PrintTo(const FontUse& use, std::ostream* out) { *out << use.name; }

class DesignedFonts : public WindowTest, public ::testing::WithParamInterface<FontUse> {};

TEST_P(DesignedFonts, AskForTheNearestInstalledFaceByItsName) {
    const FontUse& use = GetParam();
    const QFont asked = widget(use.name)->font();
    EXPECT_EQ(asked.family(), "Liberation Sans") << "designed in " << use.designedFamily;
    EXPECT_EQ(asked.pixelSize(), use.pixelSize);
    EXPECT_EQ(asked.bold(), use.bold);
    const QFontInfo found(asked);
    EXPECT_EQ(found.family(), "Liberation Sans");
    EXPECT_EQ(found.pixelSize(), use.pixelSize);
    EXPECT_EQ(found.bold(), use.bold);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Elements, DesignedFonts,
    ::testing::Values(
        FontUse{"risultato", "Arial", 32, false},
        FontUse{"g1", "MS Sans Serif", 24, false},
        FontUse{"g2", "MS Sans Serif", 24, false},
        FontUse{"NMese", "MS Sans Serif", 24, false},
        FontUse{"meseparola", "Arial", 24, false},
        FontUse{"a1", "MS Sans Serif", 24, false},
        FontUse{"a4", "MS Sans Serif", 24, false},
        FontUse{"Label2_0", "Arial", 24, false},
        FontUse{"Label2_1", "MS Sans Serif", 24, false},
        FontUse{"Label2_37", "MS Sans Serif", 24, false},
        FontUse{"Label2_38", "MS Sans Serif", 24, false},
        FontUse{"Label1", "MS Sans Serif", 11, false},
        FontUse{"Frame1", "MS Sans Serif", 11, false},
        FontUse{"Command7", "MS Sans Serif", 24, false},
        FontUse{"Command2", "MS Sans Serif", 24, false},
        FontUse{"a4sotto", "MS Sans Serif", 24, false},
        FontUse{"Command9", "MS Sans Serif", 24, true},
        FontUse{"Command8", "MS Sans Serif", 24, true},
        FontUse{"Command1", "MS Sans Serif", 11, false}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(WindowFrame, NotesWrapAtBlanksAndAreCutAtTheLabelsLowerEdge) {
    QLabel* notes = label("Label1");
    EXPECT_EQ(notes->text(), "Calendario Gregoriano\nAnno bisestile\n");
    // A caption of many lines, the last ones longer than the label is wide.
    form.Label1.caption =
        "uno\ndue\ntre\nquattro\ncinque cinque cinque cinque cinque cinque cinque";
    window.showForm();
    EXPECT_GT(notes->heightForWidth(notes->width()), notes->height())
        << "the caption fits: nothing to cut";
    // Nothing of it is drawn below the label, inside the frame.
    const QImage frame = widget("Frame1")->grab().toImage();
    const qreal ratio = frame.devicePixelRatio();
    const QColor face = widget("Frame1")->palette().color(QPalette::Button);
    const QRect below(notes->x(), notes->geometry().bottom() + 1, notes->width(), 5);
    for (int y = below.top(); y <= below.bottom(); ++y) {
        for (int x = below.left(); x <= below.right(); ++x) {
            ASSERT_EQ(frame.pixelColor(QPoint(x, y) * ratio), face) << "at " << x << "," << y;
        }
    }
}

TEST_F(WindowFrame, FrameCaptionStandsInItsTopBorder) {
    QWidget* frame = widget("Frame1");
    EXPECT_EQ(frame->accessibleName(), "Note");
    const QImage image = frame->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int borderRow = frame->fontMetrics().height() / 2;
    const QColor face = frame->palette().color(QPalette::Button);
    // The top border: one colour, not the face's, left and right of the caption.
    const QColor border = image.pixelColor(QPoint(2, borderRow) * ratio);
    EXPECT_NE(border, face);
    EXPECT_EQ(image.pixelColor(QPoint(200, borderRow) * ratio), border);
    // Where the caption stands, the border gives way to the text.
    const int captionWidth = frame->fontMetrics().horizontalAdvance("Note:");
    int borderPixelsUnderCaption = 0;
    for (int x = 8; x < 8 + captionWidth; ++x) {
        borderPixelsUnderCaption += image.pixelColor(QPoint(x, borderRow) * ratio) == border;
    }
    EXPECT_LT(borderPixelsUnderCaption, captionWidth);
    bool inkAboveTheBorder = false;
    for (int y = 0; y < borderRow && !inkAboveTheBorder; ++y) {
        for (int x = 8; x < 8 + captionWidth && !inkAboveTheBorder; ++x) {
            inkAboveTheBorder = image.pixelColor(QPoint(x, y) * ratio) != face;
        }
    }
    EXPECT_TRUE(inkAboveTheBorder) << "the caption does not reach above the border";
}

TEST_F(WindowFrame, IconIsA32By32ImageOfAtMost256Colours) {
    QFile file(":/ra3/ra3.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // The file itself, as the desktop reads it: a PNG whose header says 8 bits of palette
    // index per pixel (colour type 3), so it can hold no more than 256 colours.
    ASSERT_GT(png.size(), 33);
    ASSERT_EQ(png.mid(12, 4), "IHDR");
    EXPECT_EQ(static_cast<unsigned char>(png[24]), 8) << "bit depth";
    EXPECT_EQ(static_cast<unsigned char>(png[25]), 3) << "colour type: palette";
    const QImage icon = QImage::fromData(png);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_EQ(window.windowIcon().availableSizes().value(0), QSize(32, 32));
}

// Closing the window, as the window manager asks for it, ends the program.
TEST_F(WindowFrame, ClosingTheWindowEndsTheProgram) {
    QTimer::singleShot(0, &window, [this] { window.close(); });
    // Still running after 5 s: a fault. The timer ends with the test, so that it cannot end
    // the event loop of a later test in the same process.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stillRunning.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The designed colours, borders and alignment of the elements. The colours are checked by
// the palette role the element uses, so that they follow the desktop's scheme; risultato's
// blue is fixed.
struct Look {
    const char* name;
    bool opaque;
    QPalette::ColorRole back;  // seen where the element is opaque
    QPalette::ColorRole fore;
    Qt::Alignment horizontal;
};

// Printed by name: GoogleTest would print the bytes of the struct, its padding included.
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class DesignedLook : public WindowTest, public ::testing::WithParamInterface<Look> {};

TEST_P(DesignedLook, OfTheLabels) {
    const Look& look = GetParam();
    const QLabel* shown = label(look.name);
    EXPECT_EQ(shown->autoFillBackground(), look.opaque);
    if (look.opaque) {
        EXPECT_EQ(shown->backgroundRole(), look.back);
    }
    EXPECT_EQ(shown->foregroundRole(), look.fore);
    EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask, look.horizontal);
    EXPECT_TRUE(shown->alignment() & Qt::AlignTop);
}

constexpr auto kCentred = Qt::AlignHCenter;
constexpr auto kLeft = Qt::AlignLeft;

// Opened on 5 March 2008: cell 10 is the chosen day, 11 another day, 37 empty.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Labels, DesignedLook,
    ::testing::Values(Look{"risultato", true, QPalette::HighlightedText, QPalette::WindowText, kCentred},
                      Look{"g1", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"g2", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"a1", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"a4", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"NMese", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"meseparola", true, QPalette::HighlightedText, QPalette::ButtonText, kCentred},
                      Look{"Label1", true, QPalette::Button, QPalette::ButtonText, kLeft},
                      Look{"Label2_0", true, QPalette::Highlight, QPalette::Light, kLeft},
                      Look{"Label2_10", true, QPalette::Highlight, QPalette::Light, kCentred},
                      Look{"Label2_11", false, QPalette::Highlight, QPalette::ButtonText, kCentred},
                      Look{"Label2_37", false, QPalette::Highlight, QPalette::ButtonText, kCentred},
                      Look{"Label2_38", false, QPalette::Highlight, QPalette::ButtonText, kCentred},
                      Look{"Label2_44", false, QPalette::Highlight, QPalette::ButtonText, kCentred}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(WindowClicks, ResultIsInFixedBlueWhateverTheScheme) {
    QPalette scheme = window.palette();
    scheme.setColor(QPalette::WindowText, QColor(1, 2, 3));
    window.setPalette(scheme);
    const QLabel* result = label("risultato");
    EXPECT_EQ(result->palette().color(result->foregroundRole()), QColor(0, 0, 255));
}

// Push buttons: their captions, and the text drawn in the palette's button text. Every role
// gets a colour of its own, so the colour drawn tells the role it came from.
class ButtonLook : public WindowTest {
  protected:
    static QColor roleColour(int role) {
        return QColor(40 + role * 9, 200 - role * 7, 17 * role % 256);
    }

    QSet<QRgb> coloursDrawn(const char* name) {
        QPalette scheme = window.palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::Button || role == QPalette::Window) continue;  // faces
            scheme.setColor(static_cast<QPalette::ColorRole>(role), roleColour(role));
        }
        window.setPalette(scheme);
        // Whole pixels of ink: antialiased text would blend the colour with the face.
        QFont font = widget(name)->font();
        font.setStyleStrategy(QFont::NoAntialias);
        widget(name)->setFont(font);
        const QImage image = widget(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        }
        return colours;
    }
};

TEST_F(ButtonLook, CaptionsAreTheDesigned) {
    const std::pair<const char*, const char*> captions[] = {
        {"Command7", "+"},
        {"Command6", "+"},
        {"Command2", "+"},
        {"a1sopra", "+"},
        {"a2sopra", "+"},
        {"a3sopra", "+"},
        {"a4sopra", "+"},
        {"Command5", "-"},
        {"Command4", "-"},
        {"Command3", "-"},
        {"a1sotto", "-"},
        {"a2sotto", "-"},
        {"a3sotto", "-"},
        {"a4sotto", "-"},
        {"Command9", "<"},
        {"Command8", ">"},
        {"Command1", "Ritorna al giorno corrente"}};
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(widget<QPushButton>(name)->text(), caption) << name;
    }
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), std::size(captions));
}

TEST_F(ButtonLook, TextIsDrawnInButtonText) {
    for (const char* name : {"Command1", "a4sopra", "Command8"}) {
        SCOPED_TRACE(name);
        const QSet<QRgb> drawn = coloursDrawn(name);
        EXPECT_TRUE(drawn.contains(roleColour(QPalette::ButtonText).rgb()));
        for (QPalette::ColorRole other :
             {QPalette::WindowText, QPalette::Text, QPalette::BrightText, QPalette::HighlightedText,
              QPalette::Light}) {
            EXPECT_FALSE(drawn.contains(roleColour(other).rgb())) << "role " << other;
        }
    }
}

// Shown while the year is 0: the triangle with its apex at (144, 56) and its base at 208, and
// the ellipse in the box (96, 136) 105 by 57, in Picture8's inner area, in window text.
class Decoration : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click("a1sotto", 2);
        click("a4sotto", 8);  // year 0
        ASSERT_FALSE(widget("Picture5")->isVisible());
        image = widget("Picture8_inner")->grab().toImage();
        ink = window.palette().color(QPalette::WindowText);
    }
    // Ink within a pixel of the point, at any scale.
    bool inkNear(QPointF point) {
        const qreal ratio = image.devicePixelRatio();
        const int reach = static_cast<int>(std::ceil(ratio));
        const QPoint centre = (point * ratio).toPoint();
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                if (image.pixelColor(centre + QPoint(dx, dy)) == ink) return true;
            }
        }
        return false;
    }
    QImage image;
    QColor ink;
};

TEST_F(Decoration, TriangleRunsFromItsApexToItsBase) {
    for (qreal f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(inkNear(QPointF(144 + (240 - 144) * f, 56 + (208 - 56) * f)));  // Line1
        EXPECT_TRUE(inkNear(QPointF(144 + (56 - 144) * f, 56 + (208 - 56) * f)));   // Line2
        EXPECT_TRUE(inkNear(QPointF(56 + (240 - 56) * f, 208)));                    // Line3
    }
    EXPECT_FALSE(inkNear(QPointF(144, 40)));   // above the apex
    EXPECT_FALSE(inkNear(QPointF(148, 224)));  // below the base
}

TEST_F(Decoration, EllipseLiesInItsBox) {
    const QPointF centre(96 + 105 / 2.0, 136 + 57 / 2.0);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        SCOPED_TRACE(degrees);
        const qreal angle = qDegreesToRadians(static_cast<qreal>(degrees));
        EXPECT_TRUE(inkNear(
            centre + QPointF(105 / 2.0 * std::cos(angle) - 0.5, 57 / 2.0 * std::sin(angle) - 0.5)));
    }
    EXPECT_FALSE(inkNear(centre));  // an outline, not filled
}

TEST_F(WindowFrame, ContainersHaveTheirBordersAndBackColours) {
    struct Box {
        const char* name;
        QFrame::Shape shape;
        QFrame::Shadow shadow;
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
        EXPECT_TRUE(frame->autoFillBackground());
    }
    EXPECT_EQ(label("Label2_0")->palette().color(label("Label2_0")->foregroundRole()),
              window.palette().color(QPalette::Light));
}

}  // namespace
}  // namespace ra3::test
