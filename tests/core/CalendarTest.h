// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fixture of the calendar arithmetic's tests: a form on its own, and the judgement of a
// date written straight into the date state.
#pragma once

#include <gtest/gtest.h>

#include "core/Form1.h"
#include "tests/support/TestDoubles.h"

namespace ra3::test {

class Calendar : public ::testing::Test {
  protected:
    void judge(int year, int month, int day) {
        form.anno = year;
        form.numeroMese = month;
        form.giorno = day;
        form.CalcoloGiornoDellaSettimana_();
    }

    FixedClock clock{{2008, 3, 5}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
};

}  // namespace ra3::test
