// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The menu bar: every item reached from the keyboard, the information boxes and their texts,
// a real modal box, and what the start of the DOS edition asks of the desktop.

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "tests/qt/WindowFixture.h"
#include "tests/support/ProgramTexts.h"
#include "ui/DosLauncher.h"
#include "ui/qt/QtDesktop.h"

namespace ra3::test {
namespace {

class MenuTest : public WindowTest {
  protected:
    // Everything the logic shows, to prove that a command left the window as it was.
    std::vector<DisplayElement> shownState() {
        std::vector<DisplayElement> state;
        for (const std::string& name : elementNames()) state.push_back(*element(form, name));
        return state;
    }

    QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : static_cast<QWidget*>(&window), key, modifiers);
    }

    void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

struct KeyRoute {
    const char* item;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* title;  // of the box it shows; nullptr for the other commands
};

class MenuKeys : public MenuTest, public ::testing::WithParamInterface<KeyRoute> {};

TEST_P(MenuKeys, ReachTheirCommand) {
    const KeyRoute& route = GetParam();
    const auto before = shownState();
    for (const auto& [key, modifiers] : route.keys) press(key, modifiers);
    closeMenus();
    if (route.title) {
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].title, route.title);
    } else if (std::string_view(route.item) == "esci") {
        EXPECT_EQ(desktop.endRequests, 1);
    } else {
        ASSERT_EQ(desktop.opened.size(), 1u);
    }
    EXPECT_EQ(shownState(), before);
}

constexpr auto kAlt = Qt::AltModifier;
constexpr auto kNone = Qt::NoModifier;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AccessKeys, MenuKeys,
    ::testing::Values(
        KeyRoute{"calgul", {{Qt::Key_F, kAlt}, {Qt::Key_C, kNone}, {Qt::Key_I, kNone}}, "Calendario giuliano"},
        KeyRoute{"calgreg", {{Qt::Key_F, kAlt}, {Qt::Key_C, kNone}, {Qt::Key_R, kNone}}, "Calendario gregoriano"},
        // "Programma Dos VO2" has no access key: the arrow keys reach it.
        KeyRoute{"VO2", {{Qt::Key_F, kAlt}, {Qt::Key_Down, kNone}, {Qt::Key_Return, kNone}}, nullptr},
        KeyRoute{"esci", {{Qt::Key_F, kAlt}, {Qt::Key_E, kNone}}, nullptr},
        KeyRoute{"versione", {{Qt::Key_Question, kAlt}, {Qt::Key_V, kNone}}, "Versione"},
        KeyRoute{"autore", {{Qt::Key_Question, kAlt}, {Qt::Key_A, kNone}}, "Autore"},
        KeyRoute{"aiuto", {{Qt::Key_Question, kAlt}, {Qt::Key_I, kNone}}, "Aiuto"}),
    [](const auto& row) { return std::string(row.param.item); });
// clang-format on

TEST_F(MenuTest, MenuTreeInOrderWithItsAccessKeys) {
    QStringList captions;
    for (QAction* menu : window.menuBar()->actions()) {
        captions << menu->text();
        for (QAction* item : menu->menu()->actions()) {
            captions << "  " + item->text();
            if (item->menu()) {
                for (QAction* sub : item->menu()->actions()) captions << "    " + sub->text();
            }
        }
    }
    EXPECT_EQ(captions, (QStringList{"&File", "  &Calendari", "    Calendario g&iuliano",
                                     "    Calendario g&regoriano", "  Programma Dos VO2", "  &Esci",
                                     "&?", "  &Versione", "  &Autore", "  A&iuto"}));
}

// Each menu item shows its own box; the texts are those of the menu commands.
class InfoBoxes : public MenuTest, public ::testing::WithParamInterface<InfoBoxText> {};

TEST_P(InfoBoxes, ShowTheirTitleAndLinesInOrder) {
    const InfoBoxText& box = GetParam();
    const auto before = shownState();
    widget<QAction>(box.item.c_str())->trigger();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, box.title);
    EXPECT_EQ(desktop.boxes[0].text, box.text);
    EXPECT_EQ(shownState(), before);
}

INSTANTIATE_TEST_SUITE_P(Texts, InfoBoxes, ::testing::ValuesIn(menuBoxTexts()),
                         [](const auto& row) { return row.param.item; });

TEST_F(MenuTest, DosEditionIsAskedForFromTheProgramFolderUnchanged) {
    desktop.folder = "/tmp/una cartella/con \"virgolette\" e l'apostrofo/";
    widget<QAction>("VO2")->trigger();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0].file, "VO2.exe");
    EXPECT_EQ(desktop.opened[0].directory, desktop.folder);
}

class RecordingLauncher final : public DosLauncher {
  public:
    void open(std::string_view file, std::string_view directory) override {
        opened.emplace_back(std::string(file), std::string(directory));
    }
    std::vector<std::pair<std::string, std::string>> opened;
};

TEST(RealDesktop, StartsTheDosEditionFromTheExecutablesFolder) {
    RecordingLauncher launcher;
    QtDesktop desktop;
    FixedClock clock({2008, 3, 5});
    Form1 form(clock, desktop);
    form.VO2_Click();  // without a launcher: nothing happens
    desktop.setLauncher(&launcher);
    form.VO2_Click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].first, "VO2.exe");
    EXPECT_EQ(launcher.opened[0].second,
              QCoreApplication::applicationDirPath().toStdString() + "/");
}

TEST(RealInfoBox, IsModalWithTitleLinesAndOneOkButtonAndNoIcon) {
    QWidget owner;
    owner.show();
    QtDesktop desktop;
    desktop.setOwner(&owner);
    QString title, text;
    int buttons = 0;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool okWithoutIcon = false;
    Qt::TextFormat shownAs = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->isModal();
        icon = box->icon();
        okWithoutIcon = box->button(QMessageBox::Ok)->icon().isNull();
        // The label that shows the text: a text that looks like markup is still shown as is.
        if (auto* shown = box->findChild<QLabel*>("qt_msgbox_label")) shownAs = shown->textFormat();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // A tag in the first line is what would make the box take the text for markup.
    desktop.showInfoBox("Versione", "prima <b>riga</b>\nseconda riga");
    EXPECT_EQ(title, "Versione");
    EXPECT_EQ(text, "prima <b>riga</b>\nseconda riga");
    EXPECT_EQ(shownAs, Qt::PlainText);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(okWithoutIcon) << "the OK button shows an icon";
}

// The start-up's notice comes before the window is shown: it waits and then stands over it.
TEST(RealInfoBox, AskedForBeforeTheWindowIsShownWaitsForIt) {
    QWidget owner;
    QtDesktop desktop;
    desktop.setOwner(&owner);
    bool shownEarly = false;
    QTimer::singleShot(0, [&] { shownEarly = QApplication::activeModalWidget() != nullptr; });
    desktop.showInfoBox("Data di sistema", "una riga");
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownEarly);

    owner.show();
    QString title;
    bool overTheOwner = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        overTheOwner = box->parentWidget() == &owner && owner.isVisible();
        box->accept();
    });
    desktop.showWaitingBoxes();
    EXPECT_EQ(title, "Data di sistema");
    EXPECT_TRUE(overTheOwner);
    desktop.showWaitingBoxes();  // shown once only
}

}  // namespace
}  // namespace ra3::test
