// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The commands of the menu: the five information boxes with their texts, and "Programma Dos
// VO2", which asks the desktop for VO2.exe in the program's own folder and nowhere else: a
// folder that cannot be known starts nothing.

#include <optional>
#include <string>

#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"

namespace ra3::test {
namespace {

class InfoBoxes : public FormTest, public ::testing::WithParamInterface<InfoBoxText> {};

TEST_P(InfoBoxes, ShowTheirTitleAndLinesAndLeaveTheWindowAsItWas) {
    const struct {
        const char* item;
        Form1::Handler handler;
    } commands[] = {{"calgul", &Form1::calgul_Click},
                    {"calgreg", &Form1::calgreg_Click},
                    {"versione", &Form1::versione_Click},
                    {"autore", &Form1::autore_Click},
                    {"aiuto", &Form1::aiuto_Click}};
    const InfoBoxText& box = GetParam();
    form.Form_Load();
    desktop.boxes.clear();
    const FormSnapshot before(form);
    for (const auto& command : commands) {
        if (command.item == box.item) (form.*command.handler)();
    }
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, box.title);
    EXPECT_EQ(desktop.boxes[0].text, box.text);
    EXPECT_EQ(FormSnapshot(form).differencesFrom(before), std::vector<std::string>{});
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_EQ(desktop.endRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, InfoBoxes, ::testing::ValuesIn(menuBoxTexts()),
                         [](const auto& row) { return row.param.item; });

struct FolderCase {
    const char* name;
    std::optional<std::string> folder;            // as the desktop names it
    std::optional<std::string> workingDirectory;  // what VO2.exe is asked for in
};
void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

class DosEditionFolders : public FormTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DosEditionFolders, AreTheProgramsOwnOrNone) {
    const FolderCase& row = GetParam();
    desktop.folderKnown = row.folder.has_value();
    desktop.folder = row.folder.value_or("");
    form.VO2_Click();
    if (!row.workingDirectory) {
        EXPECT_TRUE(desktop.opened.empty()) << "asked for " << desktop.opened[0].directory;
        return;
    }
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0].file, "VO2.exe");
    EXPECT_EQ(desktop.opened[0].directory, *row.workingDirectory);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Folders, DosEditionFolders,
    ::testing::Values(
        FolderCase{"unknown", std::nullopt, std::nullopt},
        FolderCase{"root", "/", "/"},
        // A name in Latin-1, not UTF-8: its bytes reach the desktop as they are.
        FolderCase{"latin1", "/home/utente/citt\xe0/", "/home/utente/citt\xe0/"},
        FolderCase{"spaces", "/opt/il mio ra3/", "/opt/il mio ra3/"},
        // The desktop's own separator, whatever system the calendar is built for.
        FolderCase{"windows", "C:\\Programmi\\ra3\\", "C:\\Programmi\\ra3\\"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace ra3::test
