// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fixture of the month grid's tests: a form on its own, refreshed as every handler ends.
#pragma once

#include <gtest/gtest.h>

#include "core/Form1.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"

namespace ra3::test {

class MonthGrid : public ::testing::Test {
  protected:
    // The refresh alone, as every handler ends.
    void refresh(int year, int month, int day) {
        writeDateCaptions(form, year, month, day);
        form.CalendarioMese_();
    }

    FixedClock clock{{2008, 3, 5}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
};

}  // namespace ra3::test
