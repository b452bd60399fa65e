#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The warning about placeholder settings (packaging/placeholders.cmake), in a small project that
# configures and packages (cmake, then cpack) as ra3's build does: it warns, at both, while a
# setting holds its example.org placeholder, unless RA3_PLACEHOLDER_WARNING=OFF; it is silent
# once the settings are real.
# Usage: placeholder_warning.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(placeholders LANGUAGES NONE)
foreach(setting RA3_APP_ID=org.example.ra3 RA3_HOMEPAGE_URL=https://example.org/ra3
    RA3_CONTACT=ra3@example.org)
  string(REGEX MATCH "^([^=]+)=(.*)" _ "\${setting}")
  set(\${CMAKE_MATCH_1} "\${CMAKE_MATCH_2}" CACHE STRING "")
endforeach()
set(RA3_DOWNLOAD_URL "\${RA3_HOMEPAGE_URL}" CACHE STRING "")
set(RA3_EMAIL "\${RA3_CONTACT}" CACHE STRING "")
include([==[$source_dir/packaging/placeholders.cmake]==])
ra3_warn_about_placeholders()
set(CPACK_PROJECT_CONFIG_FILE \${CMAKE_BINARY_DIR}/cpack-placeholders.cmake)
ra3_cpack_placeholder_check(\${CPACK_PROJECT_CONFIG_FILE})
set(CPACK_GENERATOR TGZ)
include(CPack)
CMAKE

real="-DRA3_APP_ID=io.github.someone.ra3 -DRA3_HOMEPAGE_URL=https://someone.github.io/ra3 -DRA3_CONTACT=ra3@someone.test"
# name | settings | warns (yes/no)
cases=(
  "the placeholders|none|yes"
  "the placeholders, warning off|-DRA3_PLACEHOLDER_WARNING=OFF|no"
  "the placeholders, warning on|-DRA3_PLACEHOLDER_WARNING=ON|yes"
  "real settings|$real|no"
  "real settings but the e-mail address|$real -DRA3_EMAIL=someone@example.org|yes"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name settings warns <<<"$entry"
  [ "$settings" != none ] || settings=
  rm -rf "$work/build"
  # shellcheck disable=SC2086  # the settings are words
  configure=$(cmake -S "$work" -B "$work/build" $settings 2>&1) || { echo "FAIL: $name: $configure"; failed=1; continue; }
  package=$(cd "$work/build" && cpack 2>&1) || { echo "FAIL: $name: cpack: $package"; failed=1; continue; }
  problem=
  for step in configure package; do
    if grep -q 'still hold their example.org' <<<"${!step}"; then said=yes; else said=no; fi
    [ "$said" = "$warns" ] || problem+=" $step: warned $said, expected $warns;"
  done
  if [ -n "$problem" ]; then echo "FAIL: $name:$problem"; failed=1; else echo "ok: $name (warns: $warns)"; fi
done
exit $failed
