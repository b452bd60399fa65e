#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Runs the form sweep of the Windows build under Wine and that of a native build, each in the
# C locale and in the Italian one (fractions written with a comma), all at once, and fails
# unless the four outputs are equal byte for byte. For a year that differs it shows the
# difference of its views in full. Each sweep runs in parts at once, one part for every four
# processors (RA3_SWEEP_PARTS sets their number).
# Usage: compare-sweeps.sh OUT_DIR NATIVE_SWEEP WINE_RUN WINDOWS_SWEEP [NATIVE_LOCPATH [NAME LOCALES]]
#   NATIVE_LOCPATH: where the native C library finds it_IT.UTF-8; none: no native Italian run
#   NAME, LOCALES: another cross build's name and locales ("web" and "C": the wasm build runs
#   under node, whose C library has the C locale only)
set -uo pipefail
out=$1 native=$2 wine_run=$3 windows=$4 locpath=${5:-} cross=${6:-windows} locales=${7:-"C it_IT"}
if [ ! -x "$native" ]; then
  echo "FAIL: no native form sweep at $native; build the native tests first" \
       "(cmake --build --preset dev) or set RA3_NATIVE_FORM_SWEEP" >&2
  exit 1
fi
mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.part "$out"/*.log

declare -A commands
commands[native-C]="env LC_ALL=C $native"
[ -n "$locpath" ] && commands[native-it_IT]="env LOCPATH=$locpath LC_ALL=it_IT.UTF-8 $native --decimal-separator ,"
commands[$cross-C]="env LC_ALL=C $wine_run $windows"
[[ " $locales " == *" it_IT "* ]] &&
  commands[$cross-it_IT]="env LC_ALL=it_IT.UTF-8 $wine_run $windows --decimal-separator ,"

parts=${RA3_SWEEP_PARTS:-$((($(nproc) + 3) / 4))}
declare -A jobs
start=$SECONDS
for run in "${!commands[@]}"; do
  for ((part = 0; part < parts; part++)); do
    ${commands[$run]} --part "$part/$parts" >"$out/$run.$part.part" 2>"$out/$run.$part.log" &
    jobs[$run.$part]=$!
  done
done
failed=0
for job in "${!jobs[@]}"; do
  if ! wait "${jobs[$job]}"; then
    echo "FAIL: the sweep $job ended with an error:" >&2
    cat "$out/$job.log" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] || exit 1
echo "${#commands[@]} sweeps in $parts parts each, in $((SECONDS - start)) s:"
for run in "${!commands[@]}"; do
  for ((part = 0; part < parts; part++)); do cat "$out/$run.$part.part"; done >"$out/$run.txt"
  printf '  %-14s %s lines, %s\n' "$run" "$(wc -l <"$out/$run.txt")" "$(cat "$out/$run.0.log")"
done

reference=$out/native-C.txt
[ "$(wc -l <"$reference")" -gt 10000 ] || { echo "FAIL: the native sweep printed too little" >&2; exit 1; }
for run in "${!commands[@]}"; do
  [ "$run" = native-C ] && continue
  if cmp -s "$reference" "$out/$run.txt"; then
    echo "$run: the same as native-C"
    continue
  fi
  failed=1
  echo "FAIL: $run differs from native-C; the first differing lines (< native-C, > $run):"
  paste -d '\n' "$reference" "$out/$run.txt" |
    awk 'NR % 2 == 1 { line = $0; next } line != $0 { print "< " line; print "> " $0; if (++n == 10) exit }'
  year=$(paste -d '\n' "$reference" "$out/$run.txt" |
    awk 'NR % 2 == 1 { line = $0; next } line != $0 && $1 == "dates" { print $2; exit }')
  if [ -n "$year" ]; then
    echo "the views of year $year in full (- native-C, + $run):"
    diff -u <(${commands[native-C]} --year "$((10#$year))" 2>/dev/null) \
            <(${commands[$run]} --year "$((10#$year))" 2>/dev/null) | sed -n '3,60p'
  fi
done
exit $failed
