// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The fixture of the calendar arithmetic's tests: a form whose date state is set directly
// (FormTest::judge).
#pragma once

#include "tests/support/FormTest.h"

namespace ra3::test {

class Calendar : public FormTest {};

}  // namespace ra3::test
