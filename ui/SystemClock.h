// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Today's date as the system keeps it, in the local time zone: GetLocalTime on Windows
// (SystemClockWindows.cpp), the C library's local time elsewhere (SystemClockPosix.cpp).
#pragma once

#include "core/Clock.h"

namespace ra3 {

class SystemClock final : public Clock {
  public:
    CalendarDate today() const override;
};

}  // namespace ra3
