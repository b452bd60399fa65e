// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Random sequences of clicks, as a user could make them, from random dates and from the
// edges of the calendar. After every click the window is checked against the ICU calendar,
// against the invariants of the date captions, and against what that click may change.
//
// RA3_RANDOM_EVENTS sets the number of clicks (20000 by default), RA3_SEED the seed. A failure
// reports the seed and the last clicks that led to it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "tests/support/Date.h"
#include "tests/support/Environment.h"
#include "tests/support/FormChecks.h"
#include "tests/support/IcuOracle.h"
#include "tests/support/TestDoubles.h"

namespace ra3 {
namespace {

using test::IcuOracle;

// Runs one Form1 and a small arithmetic model of the date side by side under random clicks. Each
// episode builds a new form at a chosen date; each click then goes to the form and to the model,
// and the captions, the judgement and the grid are compared with the model and with the ICU
// calendar. One generator makes every random choice, so the order of the draws is part of what a
// seed reproduces. The first failure ends the run and prints the latest clicks.
constexpr std::uint64_t kDefaultEvents = 20000;
constexpr std::uint64_t kDefaultSeed = 20080305;

// The values index kEvents and are drawn as below(kEventKinds), so kEventKinds stays last and a
// new event needs a row in the table at the same place.
enum Event : std::uint8_t {
    kG1Up,
    kG1Down,
    kG2Up,
    kG2Down,
    kMonthUp,
    kMonthDown,
    kA1Up,
    kA1Down,
    kA2Up,
    kA2Down,
    kA3Up,
    kA3Down,
    kA4Up,
    kA4Down,
    kToggle,
    kNext,
    kPrevious,
    kToday,
    kEventKinds
};

struct EventInfo {
    const char* name;
    Form1::Handler handler;  // the toggle's depends on which month display is visible
};

// One row for each Event, in the same order. The toggle's null handler is not called: click()
// picks NMese_Click or meseparola_Click for it.
constexpr std::array<EventInfo, kEventKinds> kEvents{{
    {"Command7_Click (day tens +)", &Form1::Command7_Click},
    {"Command5_Click (day tens -)", &Form1::Command5_Click},
    {"Command6_Click (day units +)", &Form1::Command6_Click},
    {"Command4_Click (day units -)", &Form1::Command4_Click},
    {"Command2_Click (month +)", &Form1::Command2_Click},
    {"Command3_Click (month -)", &Form1::Command3_Click},
    {"a1sopra_Click", &Form1::a1sopra_Click},
    {"a1sotto_Click", &Form1::a1sotto_Click},
    {"a2sopra_Click", &Form1::a2sopra_Click},
    {"a2sotto_Click", &Form1::a2sotto_Click},
    {"a3sopra_Click", &Form1::a3sopra_Click},
    {"a3sotto_Click", &Form1::a3sotto_Click},
    {"a4sopra_Click", &Form1::a4sopra_Click},
    {"a4sotto_Click", &Form1::a4sotto_Click},
    {"click on the month display", nullptr},
    {"Command8_Click (>)", &Form1::Command8_Click},
    {"Command9_Click (<)", &Form1::Command9_Click},
    {"Command1_Click (today)", &Form1::Command1_Click},
}};

using test::Date;

// What the date captions and the month display should hold.
struct Model {
    // Need not be a real day: the digits can also stand at year 0 or at days such as 0 and 39.
    Date date;
    bool numberShown = false;
};

// Adding base keeps the dividend from going negative when 0 steps down: (0 - 1 + 10) % 10 is 9.
// The day tens use base 4, so 3 steps up to 0.
int stepDigit(int digit, int step, int base) { return (digit + step + base) % base; }

// Works on its own copy of the model and returns it, so the caller's state changes when the result
// is assigned. The digits turn independently, without carry: from day 39 the units step up to 30,
// and from 31 the tens step up to 01. today is read for kToday alone.
Model afterEvent(Model model, Event event, const CalendarDate& today) {
    Date& d = model.date;
    const auto stepYearDigit = [&d](int place, int step) {
        const int digit = d.year / place % 10;
        // Swaps one decimal digit and leaves the others: in 1999 with place 10 the digit 9 steps
        // up to 0, and (0 - 9) * 10 turns the year into 1909.
        d.year += (stepDigit(digit, step, 10) - digit) * place;
    };
    switch (event) {
        case kG1Up: d.day = stepDigit(d.day / 10, +1, 4) * 10 + d.day % 10; break;
        case kG1Down: d.day = stepDigit(d.day / 10, -1, 4) * 10 + d.day % 10; break;
        case kG2Up: d.day = d.day / 10 * 10 + stepDigit(d.day % 10, +1, 10); break;
        case kG2Down: d.day = d.day / 10 * 10 + stepDigit(d.day % 10, -1, 10); break;
        case kMonthUp: d.month = d.month % 12 + 1; break;
        // Steps back without a negative remainder: 1 gives 11 % 12 + 1 = 12, and 3 gives 13 % 12 +
        // 1 = 2. The year stays, unlike with kPrevious.
        case kMonthDown: d.month = (d.month + 10) % 12 + 1; break;
        case kA1Up: stepYearDigit(1000, +1); break;
        case kA1Down: stepYearDigit(1000, -1); break;
        case kA2Up: stepYearDigit(100, +1); break;
        case kA2Down: stepYearDigit(100, -1); break;
        case kA3Up: stepYearDigit(10, +1); break;
        case kA3Down: stepYearDigit(10, -1); break;
        case kA4Up: stepYearDigit(1, +1); break;
        case kA4Down: stepYearDigit(1, -1); break;
        case kToggle: model.numberShown = !model.numberShown; break;
        case kNext:
            if (d.month == 12) {
                d.month = 1;
                // The carry passes over year 0: December 9999 is followed by January of year 1.
                d.year = d.year == 9999 ? 1 : d.year + 1;
            } else {
                ++d.month;
            }
            break;
        case kPrevious:
            if (d.month == 1) {
                d.month = 12;
                d.year = d.year == 1 ? 9999 : d.year - 1;
            } else {
                --d.month;
            }
            break;
        case kToday: d = {today.year, today.month, today.day}; break;
        case kEventKinds: break;
    }
    return model;
}

// The inputs of the date as a click may change them: the seven date captions, the month
// word and the two visible flags of the month display.
enum Watched : std::uint8_t {
    // The four year digits stay together and in this order, because watch() reaches them as kA1 +
    // i while it walks Form1::kYearDigits.
    kA1,
    kA2,
    kA3,
    kA4,
    kG1,
    kG2,
    kNMese,
    kWord,
    kNumberFlag,
    kWordFlag,
    kWatchedCount
};
constexpr std::array<const char*, kWatchedCount> kWatchedNames{
    "a1 caption", "a2 caption",    "a3 caption",         "a4 caption",    "g1 caption",
    "g2 caption", "NMese caption", "meseparola caption", "NMese visible", "meseparola visible"};

using WatchedValues = std::array<std::string, kWatchedCount>;

WatchedValues watch(const Form1& form) {
    WatchedValues values;
    for (std::size_t i = 0; i < Form1::kYearDigits.size(); ++i) {
        values[kA1 + i] = (form.*Form1::kYearDigits[i]).caption;
    }
    values[kG1] = form.g1.caption;
    values[kG2] = form.g2.caption;
    values[kNMese] = form.NMese.caption;
    values[kWord] = form.meseparola.caption;
    values[kNumberFlag] = form.NMese.visible ? "1" : "0";
    values[kWordFlag] = form.meseparola.visible ? "1" : "0";
    return values;
}

using Allowed = std::array<bool, kWatchedCount>;

// Says what may change, not what must: a click that wrongly changes nothing passes here and is
// caught by checkWindow(), which compares with the model. carry is read for kNext and kPrevious.
Allowed allowedChanges(Event event, bool carry) {
    Allowed allowed{};
    const auto allow = [&allowed](std::initializer_list<Watched> items) {
        for (Watched item : items) allowed[item] = true;
    };
    switch (event) {
        case kG1Up:
        case kG1Down: allow({kG1}); break;
        case kG2Up:
        case kG2Down: allow({kG2}); break;
        case kMonthUp:
        case kMonthDown: allow({kNMese, kWord}); break;
        case kA1Up:
        case kA1Down: allow({kA1}); break;
        case kA2Up:
        case kA2Down: allow({kA2}); break;
        case kA3Up:
        case kA3Down: allow({kA3}); break;
        case kA4Up:
        case kA4Down: allow({kA4}); break;
        case kToggle: allow({kNumberFlag, kWordFlag}); break;
        case kNext:
        case kPrevious:
            allow({kNMese, kWord});
            if (carry) allow({kA1, kA2, kA3, kA4});
            break;
        case kToday: allow({kA1, kA2, kA3, kA4, kG1, kG2, kNMese, kWord}); break;
        case kEventKinds: break;
    }
    return allowed;
}

class RandomClicks {
  public:
    RandomClicks(std::uint64_t seed) : seed_(seed), random_(seed) {}

    // An exception out of a handler becomes a test failure, and failed() then adds the seed and
    // the log. The throwing click is in that log, because click() records it before it calls the
    // handler.
    void run(std::uint64_t events) {
        try {
            clickAway(events);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "exception: " << error.what();
            failed("an exception");
        }
    }

  private:
    // done counts clicks over all episodes, so the last episode is cut short when the total is
    // reached, and zero events start no episode.
    void clickAway(std::uint64_t events) {
        std::uint64_t done = 0;
        while (done < events) {
            startEpisode();
            if (failed("the start")) return;
            const std::uint64_t length = 1 + below(400);
            for (std::uint64_t i = 0; i < length && done < events; ++i, ++done) {
                click(done);
                if (failed("click #" + std::to_string(done))) return;
            }
        }
    }

    struct LogEntry {
        std::uint64_t index;
        Event event;
        Model before;
        CalendarDate today;
    };
    static constexpr std::size_t kLogLength = 32;

    // Gives a number in [0, bound), and bound must not be 0. A plain remainder gives the same
    // number with every standard library, which the standard distributions do not promise.
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    // Both ends are included: between(0, 39) has 40 outcomes. low must not exceed high.
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1)));
    }

    Date anyValidDate() {
        const int year = between(1, 9999);
        const int month = between(1, 12);
        // The day is picked from the oracle's own list for the month, so a day that the month
        // lacks cannot come up.
        const std::vector<int>& days = oracle_.month(year, month).days;
        return {year, month, days[below(days.size())]};
    }

    // Real days at the edges of the calendar, for today's date.
    Date edgeToday() {
        static constexpr Date kDays[] = {
            {1, 1, 1},     {9999, 12, 31}, {1582, 10, 4}, {1582, 10, 15}, {2000, 2, 29},
            {999, 12, 31}, {1000, 1, 1},   {1900, 2, 28}, {1, 12, 31},    {9999, 1, 1}};
        return kDays[below(std::size(kDays))];
    }

    // Any date the digits can hold, mostly at the edges.
    Date edgeDate() {
        static constexpr int kYears[] = {1, 9999, 1582, 1000, 0};
        switch (below(6)) {
            // Braced values are evaluated from left to right, so the draws for year, month and day
            // keep a fixed order; arguments in parentheses would not promise that.
            case 0: return {kYears[below(std::size(kYears))], between(1, 12), between(0, 39)};
            case 1: return {1582, 10, between(0, 39)};
            case 2: return {between(1, 9999), between(1, 12), below(2) == 0 ? 0 : 39};
            case 3: return {between(0, 9999), between(1, 12), between(0, 39)};
            case 4: {
                static constexpr Date kDates[] = {{1, 1, 1},      {9999, 12, 31}, {1582, 10, 4},
                                                  {1582, 10, 15}, {1000, 1, 1},   {1, 12, 31},
                                                  {9999, 1, 1},   {0, 1, 0},      {0, 12, 39},
                                                  {1582, 10, 5},  {1582, 10, 14}, {1582, 9, 30}};
                return kDates[below(std::size(kDates))];
            }
            default: {
                static constexpr int kNear[] = {1, 9987, 1576, 994,
                                                0, 1894, 1994};  // up to 12 years on
                // Each start plus 0 to 12 reaches or crosses an edge: 9987 goes up to 9999, 994
                // runs over 1000, and 1576 runs from before 1582 to after it.
                return {kNear[below(std::size(kNear))] + between(0, 12), between(1, 12),
                        between(0, 39)};
            }
        }
    }

    void startEpisode() {
        clock_ = std::make_unique<test::FixedClock>(CalendarDate{2008, 3, 5});
        form_ = std::make_unique<Form1>(*clock_, desktop_);
        Form1& form = *form_;
        std::ostringstream description;
        // One episode in five starts through Form_Load, which takes the date from the clock; the
        // others set the form up by hand, the way to dates that no clock day gives.
        if (below(5) == 0) {
            const Date today = below(4) == 0 ? edgeToday() : anyValidDate();
            clock_->set(test::toCalendarDate(today));
            form.Form_Load();
            model_ = {today, false};
            description << "Form_Load on "
                        << test::dateCaptions(today.year, today.month, today.day);
        } else {
            const Date date = below(2) == 0 ? anyValidDate() : edgeDate();
            model_ = {date, below(2) == 0};
            test::writeDateCaptions(form, date.year, date.month, date.day);
            form.NMese.visible = model_.numberShown;
            form.meseparola.visible = !model_.numberShown;
            // The captions were written directly and not by a click, so the month word and the
            // grid are brought up to date here before checkWindow() reads them.
            form.MeseAParola_();
            form.CalendarioMese_();
            description << test::dateCaptions(date.year, date.month, date.day)
                        << (model_.numberShown ? " with the month as a number"
                                               : " with the month as a word");
        }
        start_ = description.str();
        log_.clear();
        checkWindow();
    }

    void click(std::uint64_t index) {
        Form1& form = *form_;
        Event event = static_cast<Event>(below(kEventKinds));
        // "<" and ">" lie in the grid container: they cannot be clicked while it is hidden.
        while ((event == kNext || event == kPrevious) && !form.Picture5.visible) {
            // Drawing again, instead of skipping the turn, keeps one real click for each index and
            // leaves the other 16 of the 18 kinds with equal chances.
            event = static_cast<Event>(below(kEventKinds));
        }
        CalendarDate today = test::toCalendarDate(model_.date);
        if (event == kToday) {
            today = test::toCalendarDate(below(5) == 0 ? edgeToday() : anyValidDate());
            // Set before the handler runs, which takes today's date from the clock.
            clock_->set(today);
        }
        log_.push_back({index, event, model_, today});
        if (log_.size() > kLogLength) log_.erase(log_.begin());

        // Worked out before model_ moves on, since the answer depends on the month the click
        // starts from.
        const bool carry = (event == kNext && model_.date.month == 12) ||
                           (event == kPrevious && model_.date.month == 1);
        const WatchedValues before = watch(form);
        std::unique_ptr<test::FormSnapshot> wholeBefore;
        if (event == kToggle) wholeBefore = std::make_unique<test::FormSnapshot>(form);

        if (event == kToggle) {
            if (form.NMese.visible) {
                form.NMese_Click();
            } else {
                form.meseparola_Click();
            }
        } else {
            (form.*kEvents[event].handler)();
        }
        model_ = afterEvent(model_, event, today);

        // Only what the click may change has changed.
        const WatchedValues after = watch(form);
        const Allowed allowed = allowedChanges(event, carry);
        for (std::size_t i = 0; i < kWatchedCount; ++i) {
            EXPECT_TRUE(allowed[i] || before[i] == after[i])
                << kEvents[event].name << " changed the " << kWatchedNames[i] << " from \""
                << before[i] << "\" to \"" << after[i] << "\"";
        }
        if (wholeBefore) {
            const std::vector<std::string> changes =
                test::FormSnapshot(form).differencesFrom(*wholeBefore);
            EXPECT_EQ(changes, (std::vector<std::string>{"NMese.visible", "meseparola.visible"}))
                << "the month display click changes the two visible flags and nothing else";
        }
        checkWindow();
    }

    void checkWindow() {
        const Form1& form = *form_;
        const Date& d = model_.date;

        // Invariants of the captions, whatever the date.
        const std::string broken = test::brokenCaptionInvariants(form);
        EXPECT_EQ(broken, "");
        // std::stoi throws on a caption that is not a number, so the month word is compared after
        // the invariants have held.
        if (broken.empty()) {
            EXPECT_EQ(form.meseparola.caption, test::monthWord(std::stoi(form.NMese.caption)));
        }

        // The captions hold the date the clicks lead to.
        EXPECT_EQ(test::dateCaptions(form), test::dateCaptions(d.year, d.month, d.day));
        EXPECT_EQ(form.NMese.visible, model_.numberShown);
        EXPECT_EQ(form.Label2[0].caption, test::gridTitle(d.month, d.year));
        EXPECT_EQ(form.anno, d.year);
        EXPECT_EQ(form.numeroMese, d.month);
        EXPECT_EQ(form.giorno, d.day);

        // The judgement and the grid of that date, as ICU has them.
        const test::MonthJudgement& judged = oracle_.month(d.year, d.month);
        const test::DayJudgement& day = judged.day(d.day);
        EXPECT_TRUE(test::resultShows(form, test::expectedResult(day)));
        if (form.Picture5.visible) {
            // One opaque cell marks the chosen day; a day that is not accepted, such as 36 April,
            // leaves none. With the grid hidden neither check applies.
            EXPECT_EQ(test::opaqueDayCells(form), day.accepted() ? 1 : 0);
            EXPECT_TRUE(test::gridShows(form, test::expectedGrid(judged, d.day)));
        }
    }

    // HasFailure() looks at the whole test so far, so this call after each step picks up the
    // EXPECTs of the helpers. Once it returns true it does so ever after, and callers return at
    // once.
    bool failed(const std::string& where) {
        if (!::testing::Test::HasFailure()) return false;
        std::ostringstream report;
        report << "random clicks went wrong at " << where << "; repeat with RA3_SEED=" << seed_
               << "\nthe run started from " << start_ << "; the last clicks:";
        for (const LogEntry& entry : log_) {
            const Date& d = entry.before.date;
            report << "\n  #" << entry.index << " on " << test::dateCaptions(d.year, d.month, d.day)
                   << (entry.before.numberShown ? " (number)" : " (word)") << ": "
                   << kEvents[entry.event].name;
            if (entry.event == kToday) {
                report << " with today "
                       << test::dateCaptions(entry.today.year, entry.today.month, entry.today.day);
            }
        }
        ADD_FAILURE() << report.str();
        return true;
    }

    std::uint64_t seed_;
    std::mt19937_64 random_;  // the same sequence for a seed on every platform
    IcuOracle oracle_;
    test::RecordingDesktop desktop_;
    std::unique_ptr<test::FixedClock> clock_;
    std::unique_ptr<Form1> form_;
    Model model_;
    std::string start_;
    std::vector<LogEntry> log_;
};

TEST(RandomEvents, EveryClickKeepsTheWindowRight) {
    const std::uint64_t seed = test::seedFromEnvironment(kDefaultSeed);
    const std::uint64_t events = test::environmentNumber("RA3_RANDOM_EVENTS", kDefaultEvents);
    // Printed and flushed before the first click, so the seed is known even if the process dies on
    // the way.
    std::cout << "random clicks: " << events << " with seed " << seed << std::endl;
    RandomClicks(seed).run(events);
}

}  // namespace
}  // namespace ra3
