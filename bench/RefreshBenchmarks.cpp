// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Cost of one refresh of the calendar, without a window: CalendarioMese_ on the dates that
// take the longest road through the arithmetic and the grid, and whole click handlers (the
// caption step, the title and the refresh). Form1 only; nothing is drawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "tests/support/TestDoubles.h"

namespace {

using ra3::CalendarDate;
using ra3::Form1;
using ra3::test::FixedClock;
using ra3::test::RecordingDesktop;

// A form on `date`, started as the program starts it (Form_Load reads the clock).
struct StartedForm {
    explicit StartedForm(CalendarDate date) : clock(date), form(clock, desktop) {
        form.Form_Load();
    }
    FixedClock clock;
    RecordingDesktop desktop;
    Form1 form;
};

// Writes the date straight into the captions, as the spinners leave them; `year` may be 0,
// which the clock cannot give.
void setCaptions(Form1& form, int year, int month, int day) {
    form.writeYear(year);
    form.NMese.caption = std::to_string(month);
    form.g1.caption = std::to_string(day / 10);
    form.g2.caption = std::to_string(day % 10);
    form.MeseAParola_();
}

void refreshOn(benchmark::State& state, int year, int month, int day) {
    StartedForm started({2008, 3, 5});
    Form1& form = started.form;
    setCaptions(form, year, month, day);
    for (auto _ : state) {
        form.CalendarioMese_();
        benchmark::DoNotOptimize(form.totaleGiorni);
        benchmark::DoNotOptimize(form.Label2.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(form.risultato.caption);
}

// The last day of the range: the largest count of earlier years.
void BM_CalendarioMese_31_12_9999(benchmark::State& state) { refreshOn(state, 9999, 12, 31); }
// The first day of the range: no earlier year at all.
void BM_CalendarioMese_01_01_0001(benchmark::State& state) { refreshOn(state, 1, 1, 1); }
// The reform month, fixed layout, with an existing day and with an abolished one.
void BM_CalendarioMese_15_10_1582(benchmark::State& state) { refreshOn(state, 1582, 10, 15); }
void BM_CalendarioMese_10_10_1582(benchmark::State& state) { refreshOn(state, 1582, 10, 10); }
// Year 0: the grid is hidden and both judgements are rejections.
void BM_CalendarioMese_01_01_0000(benchmark::State& state) { refreshOn(state, 0, 1, 1); }
// An ordinary day, for comparison.
void BM_CalendarioMese_05_03_2008(benchmark::State& state) { refreshOn(state, 2008, 3, 5); }

// Clicks, as the window delivers them, from a start on `today`: the handlers in turn, round
// and round (one handler: the same click again and again).
void clicksOn(benchmark::State& state, CalendarDate today,
              std::initializer_list<Form1::Handler> handlers) {
    StartedForm started(today);
    auto next = handlers.begin();
    for (auto _ : state) {
        (started.form.**next)();
        if (++next == handlers.end()) next = handlers.begin();
        benchmark::DoNotOptimize(started.form.totaleGiorni);
        benchmark::ClobberMemory();
    }
}

// The "+" above the units digit of the year: the digit steps (9990 ... 9999 and round), the
// title is rewritten and the month refreshed.
void BM_a4sopra_Click(benchmark::State& state) {
    clicksOn(state, {9999, 12, 31}, {&Form1::a4sopra_Click});
}

// The "+" above the thousands digit: the year runs 0999, 1999, ... 9999 and round, on both
// sides of the reform.
void BM_a1sopra_Click(benchmark::State& state) {
    clicksOn(state, {9999, 12, 31}, {&Form1::a1sopra_Click});
}

// "-" and "+" under and above the units digit of year 1, alternately: every other click
// shows year 0 (grid hidden, both judgements rejected), the others 1 January of year 1.
void BM_a4sotto_a4sopra_Year0(benchmark::State& state) {
    clicksOn(state, {1, 1, 1}, {&Form1::a4sotto_Click, &Form1::a4sopra_Click});
}

// ">" on December 9999 and "<" on January of year 1, alternately: each click carries the
// month into the year and wraps the year round the range, and rewrites the month word.
void BM_Command8_Command9_Wrap(benchmark::State& state) {
    clicksOn(state, {9999, 12, 31}, {&Form1::Command8_Click, &Form1::Command9_Click});
}

// "Ritorna al giorno corrente": reads the clock and rewrites every date caption.
void BM_Command1_Click(benchmark::State& state) {
    clicksOn(state, {9999, 12, 31}, {&Form1::Command1_Click});
}

// The days of the earlier years before 31 December 9999 counted one year at a time, each
// year classified by TipoAnno_: 9,998 classifications. CalcoloGiornoDellaSettimana_ gets the
// same number from the closed form daysInYearsBefore (next benchmark); this one shows what
// the closed form saves, twice per refresh.
void BM_EarlierYears_OneByOne_9999(benchmark::State& state) {
    StartedForm started({9999, 12, 31});
    Form1& form = started.form;
    int total = 0;
    for (auto _ : state) {
        total = 0;
        for (int year = 1; year < form.anno; ++year) {
            form.annoEsaminato = year;
            form.TipoAnno_();
            total += form.giorniAnno;
        }
        benchmark::DoNotOptimize(total);
    }
    if (total != ra3::calendar::daysInYearsBefore(9999))
        state.SkipWithError("the two counts differ");
}

void BM_EarlierYears_ClosedForm_9999(benchmark::State& state) {
    int year = 9999;
    for (auto _ : state) {
        benchmark::DoNotOptimize(year);
        int total = ra3::calendar::daysInYearsBefore(year);
        benchmark::DoNotOptimize(total);
    }
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Every benchmark repeats, so that its median and spread over the repetitions are reported.
void configure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kNanosecond)
        ->ComputeStatistics("min", minimum)
        ->ComputeStatistics("max", maximum);
}

BENCHMARK(BM_CalendarioMese_31_12_9999)->Apply(configure);
BENCHMARK(BM_CalendarioMese_01_01_0001)->Apply(configure);
BENCHMARK(BM_CalendarioMese_15_10_1582)->Apply(configure);
BENCHMARK(BM_CalendarioMese_10_10_1582)->Apply(configure);
BENCHMARK(BM_CalendarioMese_01_01_0000)->Apply(configure);
BENCHMARK(BM_CalendarioMese_05_03_2008)->Apply(configure);
BENCHMARK(BM_a4sopra_Click)->Apply(configure);
BENCHMARK(BM_a1sopra_Click)->Apply(configure);
BENCHMARK(BM_a4sotto_a4sopra_Year0)->Apply(configure);
BENCHMARK(BM_Command8_Command9_Wrap)->Apply(configure);
BENCHMARK(BM_Command1_Click)->Apply(configure);
BENCHMARK(BM_EarlierYears_OneByOne_9999)->Apply(configure);
BENCHMARK(BM_EarlierYears_ClosedForm_9999)->Apply(configure);

}  // namespace

BENCHMARK_MAIN();
