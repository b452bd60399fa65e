// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Today's date as Windows keeps it: the local date of GetLocalTime.
#pragma once

#include "core/Clock.h"

namespace ra3 {

class Win32Clock final : public Clock {
  public:
    CalendarDate today() const override;
};

}  // namespace ra3
