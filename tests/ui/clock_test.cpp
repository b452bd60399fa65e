// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The real system clock, read in several time zones and compared with the date that the
// system's own `date` command gives in the same zone.
//
// Pacific/Kiritimati is 14 hours ahead of UTC and Etc/GMT+12 12 hours behind it. Their local
// dates are never the same day, and at every instant at least one of them differs from the
// date in UTC: a clock that reads UTC, or that keeps the zone it started in, cannot agree
// with `date` in both.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "ui/SystemClock.h"

namespace ra3 {
namespace {

constexpr const char* kFarEast = "Pacific/Kiritimati";  // UTC+14
constexpr const char* kFarWest = "Etc/GMT+12";          // UTC-12

std::string isoDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// What `date +%F` prints with the TZ of this process, or nullopt when it cannot be run.
std::optional<std::string> dateCommand() {
    std::FILE* pipe = popen("date +%F", "r");
    if (pipe == nullptr) return std::nullopt;
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    if (pclose(pipe) != 0 || !read) return std::nullopt;
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

class RealClock : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
    }
    void TearDown() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static void useZone(const char* zone) { setenv("TZ", zone, 1); }

    // The clock's date and `date`'s in the zone in force, read so that both fall on the same
    // day: a reading that straddles midnight in that zone is taken again.
    struct Reading {
        std::string clock;
        std::string command;
    };
    static Reading read() {
        const SystemClock clock;
        Reading reading;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<std::string> before = dateCommand();
            reading.clock = isoDate(clock.today());
            const std::optional<std::string> after = dateCommand();
            if (!before || !after) {
                ADD_FAILURE() << "the date command could not be run";
                return reading;
            }
            reading.command = *after;
            if (*before == *after) return reading;
        }
        return reading;
    }

  private:
    std::optional<std::string> savedZone_;
};

// Without the zone files every zone reads as UTC, and the comparison below proves nothing.
TEST_F(RealClock, TheTwoZonesAreKnownToTheSystem) {
    useZone(kFarEast);
    const std::optional<std::string> east = dateCommand();
    useZone(kFarWest);
    const std::optional<std::string> west = dateCommand();
    ASSERT_TRUE(east && west) << "the date command could not be run";
    EXPECT_NE(*east, *west) << "no zone data for " << kFarEast << " and " << kFarWest
                            << " (Debian: tzdata)";
}

TEST_F(RealClock, GivesTheLocalDateOfTheZone) {
    for (const char* zone : {kFarEast, kFarWest, "UTC", "Europe/Rome", "America/New_York"}) {
        SCOPED_TRACE(zone);
        useZone(zone);
        const Reading reading = read();
        EXPECT_EQ(reading.clock, reading.command);
    }
}

// A change of TZ while the calendar runs is seen by the next reading of the clock.
TEST_F(RealClock, FollowsAChangeOfTimeZoneBetweenTwoReadings) {
    useZone(kFarEast);
    const Reading east = read();
    useZone(kFarWest);
    const Reading west = read();
    useZone(kFarEast);
    const Reading eastAgain = read();
    EXPECT_EQ(east.clock, east.command) << kFarEast;
    EXPECT_EQ(west.clock, west.command) << kFarWest;
    EXPECT_EQ(eastAgain.clock, eastAgain.command) << kFarEast << ", once more";
    EXPECT_NE(east.clock, west.clock) << "the two zones are never on the same day";
}

}  // namespace
}  // namespace ra3
