// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// "Programma Dos VO2" asks the desktop for VO2.exe in the program's own folder, and nowhere
// else: a folder that cannot be known starts nothing.

#include <optional>
#include <string>

#include "tests/support/FormTest.h"

namespace ra3::test {
namespace {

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
