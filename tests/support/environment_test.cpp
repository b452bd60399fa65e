// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The settings of a test run are read strictly: a value that is no whole number stops the
// run with a message that names it.

#include "tests/support/Environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ra3::test {
namespace {

TEST(WholeNumberSetting, ReadsDecimalDigitsOrFallsBackWhenThereIsNone) {
    const struct {
        const char* text;
        std::uint64_t value;
    } cases[] = {
        {nullptr, 7}, {"", 7},      {"0", 0},
        {"42", 42},   {"0012", 12}, {"18446744073709551615", UINT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(unset)");
        EXPECT_EQ(wholeNumberSetting("RA3_SEED", c.text, 7), c.value);
    }
}

TEST(WholeNumberSetting, RejectsAnythingElseNamingTheSetting) {
    for (const char* text :
         {"abc", "-1", "+1", " 1", "1 ", "12x", "1.5", "0x10", "1e3", "18446744073709551616"}) {
        SCOPED_TRACE(text);
        try {
            wholeNumberSetting("RA3_SEED", text, 7);
            ADD_FAILURE() << "read as a number";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string("RA3_SEED=") + text));
        }
    }
}

}  // namespace
}  // namespace ra3::test
