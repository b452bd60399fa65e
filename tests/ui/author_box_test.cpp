// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The author box of a build whose author line is empty: the box keeps its three lines, the
// first one empty. This executable builds the menu commands with settings of its own.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/FormTest.h"
#include "ui/BuildSettings.h"

namespace ra3::test {
namespace {

class AuthorBox : public FormTest {};

TEST_F(AuthorBox, KeepsItsThreeLinesWithAnEmptyAuthorLine) {
    ASSERT_STREQ(settings::kAuthorLine, "") << "built with the settings of another build";
    form.autore_Click();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, "Autore");
    EXPECT_EQ(desktop.boxes[0].text,
              "\nDownload programmi   https://example.org/scarica\n"
              "E-mail: autore@example.org");
}

}  // namespace
}  // namespace ra3::test
