#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The runs that scripts/benchmark makes inside an X server of its own (xvfb-run), each measured
# program in the same small environment: no session bus, hence no accessibility bridge, the
# given home (its caches filled by the warm-up runs) and runtime folder, the same locale.
#
# Usage: bench/qt/xvfb-runs.sh HOME RUNTIME_DIR WHAT ARGUMENTS...
#   startup PROBE ARGUMENTS...    runs the start-up probe with its arguments
#   phases PHASES_PROGRAM ROUNDS  the steps inside the process, bare, the stand-in and ra3
#                                 alternately, after two warm-up rounds (-1 and 0):
#                                 "round mode step at duration"
#   instructions PHASES_PROGRAM   instructions to the first paint (callgrind), 3 runs of each
#                                 of those and of the stand-in's variants: "mode instructions"
#   wakeups PHASES_PROGRAM        the idle windows of both modes traced for 40 s side by side
set -euo pipefail
home=$1 runtime=$2 what=$3
shift 3
clean_env=(env -i "HOME=$home" "XDG_RUNTIME_DIR=$runtime" LANG=C.UTF-8 PATH=/usr/bin:/bin
           "DISPLAY=$DISPLAY" "XAUTHORITY=$XAUTHORITY")

case $what in
  startup)
    exec "${clean_env[@]}" "$@" ;;
  phases)
    phases=$1 rounds=$2
    for round in $(seq -1 "$rounds"); do
      for mode in bare standin ra3; do
        "${clean_env[@]}" "$phases" "$mode" | sed "s/^/$round $mode /"
      done
    done ;;
  instructions)
    # Only the program's own count is kept: a child that it forks (the session bus's
    # autolaunch) reports its own.
    phases=$1
    for round in 1 2 3; do
      for mode in bare standin ra3 standin-without-captions standin-without-fonts standin-without-buttons; do
        "${clean_env[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$phases" "$mode" 2>&1 >/dev/null |
          awk -v m="$mode" '/== Command:/ { pid = $1 } /Collected :/ && $1 == pid { print m, $NF }'
      done
    done ;;
  wakeups)
    # Each time the event loop's wait ends without an event, something woke the window: a
    # timer.
    phases=$1
    for mode in bare ra3; do
      "${clean_env[@]}" timeout -s INT 40 strace -f -e trace=poll,ppoll -o "$runtime/$mode.strace" \
        "$phases" "$mode" stay >/dev/null &
    done
    wait
    for mode in bare ra3; do
      woken=$(grep -E ", [0-9]{3,}\) += 0 \(Timeout\)" "$runtime/$mode.strace" || true)
      echo "$mode: $(grep -c . <<<"$woken") wakeups by a timer of 100 ms or more${woken:+, the last after}" \
        "$(tail -n 1 <<<"$woken" | grep -oE ", [0-9]+\)" | tr -dc 0-9)${woken:+ ms of waiting}"
    done ;;
  *)
    echo "usage: $0 HOME RUNTIME_DIR startup|phases|instructions|wakeups ARGUMENTS..." >&2
    exit 2 ;;
esac
