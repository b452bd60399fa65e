// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Peak working set of Windows window programs, measured from outside, the programs run
// alternately. A Windows program itself: under Wine it reads what Wine reports to Windows
// programs.
//
// One run of a program:
//   it is started with CreateProcess;
//   the probe waits until the program has a visible top-level window and then until it
//   waits for input (WaitForInputIdle), and a little longer (--settle-ms);
//   it reads GetProcessMemoryInfo's PeakWorkingSetSize of the process;
//   it closes the window (WM_CLOSE) and waits for the program to end, and records its exit
//   status.
// Each round runs every program once, the order rotated by one each round; the first
// --warmup rounds are not counted.
//
// Usage: ra3_bench_working_set [--runs N] [--warmup N] [--settle-ms MS] [--csv FILE]
//                              NAME=PROGRAM ...
// The first program is the reference the others are compared with; --csv writes every counted
// run.
//        ra3_bench_working_set --hold
// waits without a window until it is ended: under Wine it keeps the session's system
// processes running between the runs of another probe.

#include <windows.h>
// psapi.h needs the types of windows.h
#include <psapi.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Numbers.h"
#include "bench/Statistics.h"
#include "ui/WideText.h"

namespace {

struct Program {
    std::string name;
    std::wstring commandLine;
};

struct Run {
    double peakWorkingSetMiB = 0;
    double windowMs = 0;  // from CreateProcess to a visible window, as a plausibility check
    DWORD exitCode = 0;
};

struct Search {
    DWORD process;
    HWND window;
};

BOOL CALLBACK findVisibleWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

std::optional<Run> runOnce(const Program& program, DWORD settleMs) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = program.commandLine;  // CreateProcessW may write into it
    LARGE_INTEGER t0;
    QueryPerformanceCounter(&t0);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "%s: cannot start it (error %lu)\n", program.name.c_str(),
                     GetLastError());
        return std::nullopt;
    }
    Run run;
    Search search{process.dwProcessId, nullptr};
    for (int waited = 0; !search.window && waited < 30000; waited += 2) {
        EnumWindows(findVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.window) Sleep(2);
    }
    LARGE_INTEGER shown;
    QueryPerformanceCounter(&shown);
    run.windowMs = milliseconds(t0, shown);
    bool measured = false;
    if (search.window) {
        WaitForInputIdle(process.hProcess, 10000);
        Sleep(settleMs);
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof(counters);
        if (GetProcessMemoryInfo(process.hProcess, &counters, sizeof(counters))) {
            run.peakWorkingSetMiB = static_cast<double>(counters.PeakWorkingSetSize) / 1048576.0;
            measured = true;
        }
        PostMessageW(search.window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%s: did not end after WM_CLOSE; terminated\n", program.name.c_str());
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!search.window || !measured) {
        std::fprintf(stderr, "%s: %s\n", program.name.c_str(),
                     search.window ? "no memory counters" : "no visible window within 30 s");
        return std::nullopt;
    }
    return run;
}

std::optional<Program> parseProgram(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
        return std::nullopt;
    }
    const std::wstring command = ra3::wideText(std::string_view(text).substr(equals + 1));
    return Program{text.substr(0, equals), L"\"" + command + L"\""};
}

}  // namespace

using ra3::bench::readNumber;

int main(int argc, char* argv[]) {
    int runs = 15;
    int warmUp = 2;
    DWORD settleMs = 300;
    const char* csvPath = nullptr;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--hold" && argc == 2) {
            Sleep(INFINITE);
        } else if (arg == "--runs" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 1, runs)) return 2;
        } else if (arg == "--warmup" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 0, warmUp)) return 2;
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            int milliseconds = 0;
            if (!readNumber(argv[0], arg, argv[++i], 0, milliseconds)) return 2;
            settleMs = static_cast<DWORD>(milliseconds);
        } else if (arg == "--csv" && i + 1 < argc) {
            csvPath = argv[++i];
        } else if (std::optional<Program> program = parseProgram(arg)) {
            programs.push_back(*program);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--warmup N] [--settle-ms MS] [--csv FILE] "
                         "NAME=PROGRAM ...\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty() || runs <= 0 || warmUp < 0) {
        std::fprintf(stderr, "nothing to measure\n");
        return 2;
    }

    std::FILE* csv = csvPath ? std::fopen(csvPath, "w") : nullptr;
    if (csvPath && !csv) {
        std::fprintf(stderr, "cannot write %s\n", csvPath);
        return 1;
    }
    if (csv) std::fprintf(csv, "round,program,peak_working_set_mib,window_ms,exit_code\n");
    const std::size_t n = programs.size();
    std::vector<std::vector<Run>> results(n);
    for (int round = -warmUp; round < runs; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t p = (k + static_cast<std::size_t>(round + warmUp)) % n;
            std::optional<Run> run = runOnce(programs[p], settleMs);
            if (!run) return 1;
            if (round < 0) continue;
            results[p].push_back(*run);
            if (csv) {
                std::fprintf(csv, "%d,%s,%.4f,%.3f,%lu\n", round, programs[p].name.c_str(),
                             run->peakWorkingSetMiB, run->windowMs, run->exitCode);
            }
        }
    }
    if (csv) std::fclose(csv);

    using ra3::bench::describe;
    using ra3::bench::summarise;
    std::printf("%d counted runs of each program after %d warm-up rounds, run alternately\n", runs,
                warmUp);
    std::vector<ra3::bench::Summary> peak(n);
    for (std::size_t p = 0; p < n; ++p) {
        std::vector<double> peakMiB, windowMs;
        int failures = 0;
        for (const Run& run : results[p]) {
            peakMiB.push_back(run.peakWorkingSetMiB);
            windowMs.push_back(run.windowMs);
            failures += run.exitCode != 0;
        }
        peak[p] = summarise(peakMiB);
        std::printf("%s\n", programs[p].name.c_str());
        std::printf("  peak working set:        %s\n", describe(peak[p], "MiB", 2).c_str());
        std::printf("  start to visible window: %s\n",
                    describe(summarise(windowMs), "ms", 1).c_str());
        std::printf("  runs that ended with a status other than 0: %d\n", failures);
    }
    for (std::size_t p = 1; p < n; ++p) {
        std::printf("%s / %s: peak working set %.3f x (ratio of the medians)\n",
                    programs[p].name.c_str(), programs[0].name.c_str(),
                    peak[p].median / peak[0].median);
    }
    return 0;
}
