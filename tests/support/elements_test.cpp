// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The lookup of a form's elements by the names the windows give their widgets.

#include "tests/support/Elements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FormTest.h"

namespace ra3 {
namespace {

// The tests compare addresses, not contents: a lookup passes only if it returns the very member of
// the fixture's form, since two elements may hold equal captions.
class ElementByName : public test::FormTest {};

TEST_F(ElementByName, ElementsAreFoundByTheirNames) {
    // The number after "Label2_" is the array index, so "Label2_17" must give &form.Label2[17]; 0
    // and 44 are the ends of the range.
    const struct {
        const char* name;
        const DisplayElement* element;
    } named[] = {
        {"a1", &form.a1},
        {"a2", &form.a2},
        {"a3", &form.a3},
        {"a4", &form.a4},
        {"g1", &form.g1},
        {"g2", &form.g2},
        {"NMese", &form.NMese},
        {"meseparola", &form.meseparola},
        {"risultato", &form.risultato},
        {"Label1", &form.Label1},
        {"Picture5", &form.Picture5},
        {"Label2_0", &form.Label2[0]},
        {"Label2_1", &form.Label2[1]},
        {"Label2_17", &form.Label2[17]},
        {"Label2_37", &form.Label2[37]},
        {"Label2_38", &form.Label2[38]},
        {"Label2_44", &form.Label2[44]},
    };
    // Makes the second lookup in the loop go through a const form, which must agree with the
    // first.
    const Form1& constForm = form;
    for (const auto& entry : named) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(test::element(form, entry.name), entry.element);
        EXPECT_EQ(test::element(constForm, entry.name), entry.element);
    }
}

TEST_F(ElementByName, UnknownNamesFindNoElement) {
    const Form1& constForm = form;
    // Near misses of real names: 45 is one past the last index, "Label2_017" would pass if leading
    // zeros were accepted, and "Label2_1x" if parsing stopped at the first non-digit.
    for (const char* name :
         {"",           "a5",        "a0",        "nmese",      "NMESE",      "Meseparola",
          "Label2",     "Label2_",   "Label2_45", "Label2_100", "Label2_-1",  "Label2_+1",
          "Label2_017", "Label2_00", "Label2_1x", "Label2_ 1",  "Label2(17)", "Label217",
          "Command1",   "Command8",  "a1sopra",   "Picture8",   "Frame1",     "Form1"}) {
        // The quotes keep the empty name and the blank in "Label2_ 1" visible in a failure
        // message.
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        EXPECT_EQ(test::element(form, name), nullptr);
        EXPECT_EQ(test::element(constForm, name), nullptr);
    }
}

TEST_F(ElementByName, AnElementFoundByNameIsTheOneTheLogicWrites) {
    DisplayElement* cell = test::element(form, "Label2_17");
    ASSERT_NE(cell, nullptr);
    cell->caption = "17";
    EXPECT_EQ(form.Label2[17].caption, "17");
    // The neighbour keeps its "00", so the write reached one cell only.
    EXPECT_EQ(form.Label2[16].caption, "00");
}

// Every element of Form1 has one name, and every name one element.
TEST_F(ElementByName, EachElementHasOneNameAndEachNameOneElement) {
    std::vector<const DisplayElement*> found;
    for (const std::string& name : test::elementNames()) {
        SCOPED_TRACE(name);
        const DisplayElement* named = test::element(form, name);
        // A null does not stop the loop, so each failing name is reported.
        EXPECT_NE(named, nullptr);
        found.push_back(named);
    }
    std::vector<const DisplayElement*> elements{
        &form.a1,    &form.a2,         &form.a3,        &form.a4,     &form.g1,      &form.g2,
        &form.NMese, &form.meseparola, &form.risultato, &form.Label1, &form.Picture5};
    for (const DisplayElement& cell : form.Label2) elements.push_back(&cell);
    // Elements are matched one to one in any order: a second name for an element leaves a pointer
    // over, and an unnamed element stays unmatched.
    EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(elements));
}

}  // namespace
}  // namespace ra3
