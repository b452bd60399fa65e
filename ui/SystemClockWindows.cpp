// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include <windows.h>

#include "ui/SystemClock.h"

namespace ra3 {

CalendarDate SystemClock::today() const {
    SYSTEMTIME local{};
    GetLocalTime(&local);  // wYear 1601 to 30827, wMonth 1 to 12, wDay 1 to 31
    return {local.wYear, local.wMonth, local.wDay};
}

}  // namespace ra3
