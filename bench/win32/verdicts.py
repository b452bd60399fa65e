#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The verdicts of scripts/benchmark-windows against its targets, from the CSV files of the
# probes in the results folder given: ra3.exe's peak working set against the bare window's,
# its start-up against the stand-in's, what common controls 6 cost the stand-in, and the
# clicks. Each ratio twice: of the medians, and the median of the rounds' own ratios.
# Usage: bench/win32/verdicts.py RESULTS_FOLDER
import csv, statistics, sys
from collections import defaultdict

results = sys.argv[1]

def table(name, value):
    by_program, by_round = defaultdict(list), defaultdict(dict)
    with open(f"{results}/{name}") as f:
        for row in csv.DictReader(f):
            by_program[row["program"]].append(float(row[value]))
            by_round[row["round"]][row["program"]] = float(row[value])
    return by_program, by_round

def ratio(by_program, by_round, a, b):
    """Ratio of the medians, and the median of the round-by-round ratios."""
    of_medians = statistics.median(by_program[a]) / statistics.median(by_program[b])
    of_rounds = statistics.median(r[a] / r[b] for r in by_round.values() if a in r and b in r)
    return of_medians, of_rounds

def verdict(value, target):
    return "met" if value <= target else "NOT met"

start, start_rounds = table("startup.csv", "paint_ms")
rss, rss_rounds = table("startup.csv", "peak_rss_kib")
ws, ws_rounds = table("working-set.csv", "peak_working_set_mib")
med = statistics.median
programs = [p for p in ["ra3", "before"] if p in start]

for p in programs:
    name = "ra3.exe" if p == "ra3" else "the ra3.exe before"
    m, r = ratio(ws, ws_rounds, p, "bare")
    print(f"{name}: peak working set {m:.3f} x the bare window ({med(ws[p]):.2f} MiB against "
          f"{med(ws['bare']):.2f}; round by round {r:.3f} x) (target 1.2 x): {verdict(m, 1.2)}")
    m, r = ratio(start, start_rounds, p, "stand-in")
    print(f"{name}: start-up {m:.3f} x the stand-in ({med(start[p]):.1f} ms against "
          f"{med(start['stand-in']):.1f}; round by round {r:.3f} x) (target 1.1 x): {verdict(m, 1.1)}")
    m, r = ratio(start, start_rounds, p, "bare")
    print(f"{name}: start-up {m:.3f} x the bare window ({med(start['bare']):.1f} ms; round by "
          f"round {r:.3f} x), reported without a target")
    m, r = ratio(rss, rss_rounds, p, "bare")
    print(f"{name}: peak RSS of the wine process {m:.3f} x the bare window's (round by round {r:.3f} x)")

m, r = ratio(start, start_rounds, "stand-in", "bare")
print(f"the stand-in: start-up {m:.3f} x the bare window (round by round {r:.3f} x), "
      f"peak working set {ratio(ws, ws_rounds, 'stand-in', 'bare')[0]:.3f} x")
with_cc6, without = "stand-in", "stand-in-without-cc6"
m, r = ratio(start, start_rounds, with_cc6, without)
print(f"common controls 6 in the stand-in: start-up {med(start[with_cc6]):.1f} ms against "
      f"{med(start[without]):.1f} without, {med(start[with_cc6]) - med(start[without]):+.1f} ms "
      f"({m:.3f} x; round by round {r:.3f} x)")
m, r = ratio(ws, ws_rounds, with_cc6, without)
print(f"common controls 6 in the stand-in: peak working set {med(ws[with_cc6]):.2f} MiB against "
      f"{med(ws[without]):.2f} without, {med(ws[with_cc6]) - med(ws[without]):+.2f} MiB ({m:.3f} x)")

click, click_rounds = table("click.csv", "final_frame_ms")
first, _ = table("click.csv", "first_change_ms")
for p in [p for p in ["ra3", "before"] if p in click]:
    print(f"click to final frame, {p}: median {med(click[p]):.2f} ms of {len(click[p])} clicks "
          f"(first change {med(first[p]):.2f} ms)")
if "before" in click:
    print(f"click to final frame, ra3 / before: {med(click['ra3']) / med(click['before']):.3f} x "
          f"(ratio of the medians)")
