#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# scripts/test against test runs of a known result: a copy of it runs in a small project of its
# own, whose two halves (presets dev and win32, as in ra3) hold tests that pass, fail, are not
# run (no such program), time out, are skipped or disabled, or whose build fails; CTest itself
# runs them. The script's status and its summary lines are compared with what each case holds.
# Usage: test_script_summary.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts"
cp "$source_dir/scripts/test" "$work/repo/scripts/test"
printf '#!/bin/sh\nexit 0\n' >"$work/repo/scripts/setup-debian"  # nothing to install here
chmod +x "$work/repo/scripts/setup-debian"
# The tests of a half: $RUNS_<preset>, words naming each test's kind (one that passes when unset).
cat >"$work/repo/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(fake LANGUAGES NONE)
enable_testing()
get_filename_component(preset ${CMAKE_BINARY_DIR} NAME)
set(number 0)
set(kinds pass)
if(DEFINED ENV{RUNS_${preset}})
  separate_arguments(kinds UNIX_COMMAND "$ENV{RUNS_${preset}}")
endif()
foreach(kind IN LISTS kinds)
  math(EXPR number "${number} + 1")
  set(test ${kind}${number})
  if(kind STREQUAL "pass")
    add_test(NAME ${test} COMMAND true)
  elseif(kind STREQUAL "fail")
    add_test(NAME ${test} COMMAND false)
  elseif(kind STREQUAL "missing")
    add_test(NAME ${test} COMMAND /nonexistent/program)
  elseif(kind STREQUAL "timeout")
    add_test(NAME ${test} COMMAND sleep 30)
    set_tests_properties(${test} PROPERTIES TIMEOUT 1)
  elseif(kind STREQUAL "skip")
    add_test(NAME ${test} COMMAND sh -c "exit 77")
    set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
  elseif(kind STREQUAL "disabled")
    add_test(NAME ${test} COMMAND true)
    set_tests_properties(${test} PROPERTIES DISABLED TRUE)
  elseif(kind STREQUAL "long")  # left out by the label, as scripts/test leaves the long runs
    add_test(NAME ${test} COMMAND false)
    set_tests_properties(${test} PROPERTIES LABELS long)
  elseif(kind STREQUAL "nested")  # a failing test whose output holds another run's summary
    add_test(NAME ${test} COMMAND sh -c "echo '100% tests passed, 0 tests failed out of 9'; echo '  1 - x (Skipped)'; exit 1")
  elseif(kind STREQUAL "nobuild")
    add_custom_target(broken ALL COMMAND false)
  endif()
endforeach()
CMAKE
# A preset for each half: the default of each RA3_*_PRESET setting of scripts/test (dev and
# win32, and any half it has beyond them, whose tests here pass).
presets=$(grep -oE '\$\{RA3_[A-Z_]*PRESET:-[A-Za-z0-9_-]+\}' "$work/repo/scripts/test" |
  sed -E 's/.*:-(.*)\}/\1/' | sort -u)
{
  echo '{ "version": 6,'
  echo '  "configurePresets": ['
  sep=
  for preset in $presets; do
    printf '%s    { "name": "%s", "generator": "Ninja", "binaryDir": "${sourceDir}/build/%s" }' "$sep" "$preset" "$preset"
    sep=$',\n'
  done
  printf '\n  ],\n  "buildPresets": [\n'
  sep=
  for preset in $presets; do
    printf '%s    { "name": "%s", "configurePreset": "%s" }' "$sep" "$preset" "$preset"
    sep=$',\n'
  done
  printf '\n  ],\n  "testPresets": [\n'
  sep=
  for preset in $presets; do
    printf '%s    { "name": "%s", "configurePreset": "%s", "output": { "outputOnFailure": true },\n' "$sep" "$preset" "$preset"
    printf '      "execution": { "noTestsAction": "error" } }'
    sep=$',\n'
  done
  printf '\n  ]\n}\n'
} >"$work/repo/CMakePresets.json"

# name | Linux tests | Windows tests | status | Linux summary | Windows summary
cases=(
  "all pass|pass pass long|pass|0|Linux: 2 passed, 0 failed|Windows: 1 passed, 0 failed"
  "a Linux test fails|pass fail|pass|1|Linux: 1 passed, 1 failed: fail2|Windows: 1 passed, 0 failed"
  "a Windows test fails|pass|fail pass|1|Linux: 1 passed, 0 failed|Windows: 1 passed, 1 failed: fail1"
  "a program not there is not run|pass|pass missing|1|Linux: 1 passed, 0 failed|Windows: 1 passed, 1 failed: missing2"
  "a test times out|timeout pass|pass|1|Linux: 1 passed, 1 failed: timeout1|Windows: 1 passed, 0 failed"
  "skipped and disabled tests did not pass|pass skip disabled|pass|0|Linux: 1 passed, 0 failed; not run: skip2 disabled3|Windows: 1 passed, 0 failed"
  "a failing test prints a summary of its own|pass nested|pass|1|Linux: 1 passed, 1 failed: nested2|Windows: 1 passed, 0 failed"
  "the Linux build fails|pass nobuild|pass|1|Linux: the build failed, no test ran|Windows: 1 passed, 0 failed"
  "the Windows build fails|pass|nobuild pass|1|Linux: 1 passed, 0 failed|Windows: the build failed, no test ran"
  "a half without tests|pass|long|1|Linux: 1 passed, 0 failed|Windows: ctest ended with status 8 before its summary"
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name linux windows expected_status expected_linux expected_windows <<<"$entry"
  rm -rf "$work/repo/build"
  status=0
  output=$(RUNS_dev=$linux RUNS_win32=$windows RA3_PRESET=dev RA3_WINDOWS_PRESET=win32 \
    "$work/repo/scripts/test" 2>&1) || status=$?
  # The summary lines of the two halves.
  summary=$(grep -E '^(Linux|Windows): ' <<<"$output" || true)
  expected=$(printf '%s\n%s' "$expected_linux" "$expected_windows")
  if [ "$status" != "$expected_status" ] || [ "$summary" != "$expected" ]; then
    echo "FAIL: $name: status $status (expected $expected_status), summary:"
    echo "$summary" | sed 's/^/    /'
    echo "  expected:"
    echo "$expected" | sed 's/^/    /'
    failed=1
  else
    echo "ok: $name"
  fi
done
exit $failed
