// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fixture of the calendar arithmetic's tests: a form whose date state is set directly.
#pragma once

#include "tests/support/FormTest.h"

namespace ra3::test {

class Calendar : public FormTest {
  protected:
    void judge(int year, int month, int day) {
        form.anno = year;
        form.numeroMese = month;
        form.giorno = day;
        form.CalcoloGiornoDellaSettimana_();
    }
};

}  // namespace ra3::test
