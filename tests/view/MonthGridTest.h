// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fixture of the month grid's tests: a form on its own, refreshed as every handler ends.
#pragma once

#include "tests/support/FormChecks.h"
#include "tests/support/FormTest.h"

namespace ra3::test {

class MonthGrid : public FormTest {
  protected:
    // The refresh alone, as every handler ends.
    void refresh(int year, int month, int day) {
        writeDateCaptions(form, year, month, day);
        form.CalendarioMese_();
    }
};

}  // namespace ra3::test
