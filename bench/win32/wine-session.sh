#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The runs that scripts/benchmark-windows makes inside its X server (xvfb-run), in one Wine
# session: a windowless program holds the session's system processes (services, explorer)
# between the runs, and every measured program gets the same small environment. In turn: the
# start-up to the final frame (the X probe, with the peak RSS of the wine process), the peak
# working set as Wine reports it to Windows programs, and real clicks on the "+" of the units
# of the year. Run from the top folder of the clone.
#
# Usage: bench/win32/wine-session.sh BUILD RUNS RESULTS CLICK_ROUNDS CLICKS X,Y N
#                                    NAME=PROGRAM.exe... (N of them) NAME=PROGRAM.exe...
# The first N programs are measured for start-up and memory, the reference first; the rest
# are clicked at X,Y on the screen.
set -euo pipefail
build=$1 runs=$2 results=$3 click_rounds=$4 clicks=$5 click_at=$6 nprograms=$7
shift 7
programs=("${@:1:$nprograms}")
clicked=("${@:$((nprograms + 1))}")
clean_env=(env -i "HOME=$HOME" LANG=C.UTF-8 PATH=/usr/bin:/bin "DISPLAY=$DISPLAY"
           "XAUTHORITY=$XAUTHORITY" "WINEPREFIX=$WINEPREFIX" WINEDEBUG=-all)
"${clean_env[@]}" wine "$build/bench/win32/ra3_bench_working_set.exe" --hold &
hold=$!
trap 'kill "$hold" 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
sleep 2
with_wine=()
for program in "${programs[@]}"; do with_wine+=("${program%%=*}=/usr/bin/wine ${program#*=}"); done
echo "-- exec of wine to the final frame of the window, $runs runs of each (X probe; peak RSS of the wine process)"
"${clean_env[@]}" build/bench/bench/ra3_bench_startup --runs "$runs" --warmup 2 \
  --settle-ms 300 --final-frame --csv "$results/startup.csv" "${with_wine[@]}" \
  | tee "$results/startup.txt"
printf "\n-- peak working set as Wine reports it to Windows programs (GetProcessMemoryInfo), %s runs of each (load average %s)\n" \
  "$runs" "$(cut -d" " -f1-3 /proc/loadavg)"
"${clean_env[@]}" wine "$build/bench/win32/ra3_bench_working_set.exe" --runs "$runs" \
  --warmup 2 --settle-ms 300 --csv "$(winepath -w "$results/working-set.csv")" "${programs[@]}" \
  | tr -d "\r" | tee "$results/working-set.txt"
with_wine=()
for program in "${clicked[@]}"; do with_wine+=("${program%%=*}=/usr/bin/wine ${program#*=}"); done
printf "\n-- a real click (XTest) on the \"+\" of the units of the year to the final frame (load average %s)\n" \
  "$(cut -d" " -f1-3 /proc/loadavg)"
"${clean_env[@]}" build/bench/bench/ra3_bench_click_x11 --at "$click_at" \
  --rounds "$click_rounds" --clicks "$clicks" --warmup-clicks 2 --settle-ms 200 \
  --csv "$results/click.csv" "${with_wine[@]}" | tee "$results/click.txt"
