// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A form on its own, with a clock stopped on 5 March 2008 and a recording desktop, and the
// judgement of a date set straight into its date state.
#pragma once

#include <gtest/gtest.h>

#include "core/Form1.h"
#include "tests/support/TestDoubles.h"

namespace ra3::test {

class FormTest : public ::testing::Test {
  protected:
    FixedClock clock{{2008, 3, 5}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};

    void judge(int year, int month, int day) {
        form.anno = year;
        form.numeroMese = month;
        form.giorno = day;
        form.CalcoloGiornoDellaSettimana_();
    }
};

}  // namespace ra3::test
