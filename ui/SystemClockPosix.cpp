// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include <ctime>
#include <limits>

#include "ui/SystemClock.h"

namespace ra3 {

CalendarDate SystemClock::today() const {
    // The zone is read afresh each time: localtime_r keeps the one of its first call, so a
    // change of TZ while the calendar runs would otherwise go unseen.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const bool converted = localtime_r(&now, &local) != nullptr;
    // Only a year that no int holds fails; it lies far outside the calendar's years.
    if (!converted) {
        return {now < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max(), 1, 1};
    }
    const long long year = 1900LL + local.tm_year;  // tm_year near INT_MAX would overflow an int
    const long long largest = std::numeric_limits<int>::max();
    return {static_cast<int>(year < largest ? year : largest), local.tm_mon + 1, local.tm_mday};
}

}  // namespace ra3
