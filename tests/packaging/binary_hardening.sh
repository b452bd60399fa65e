#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The hardening check of packaging/check-deb.sh against small programs built here, one with all
# of it and one without each part: it passes the first and fails each other with its reason.
# Usage: binary_hardening.sh <C++ compiler> <check-deb.sh>
set -euo pipefail
compiler=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A buffer on the stack, which the stack protector guards.
cat >"$work/program.cpp" <<'CPP'
#include <cstdio>
int main(int argc, char** argv) {
  char line[64];
  std::snprintf(line, sizeof line, "%s", argv[0]);
  std::puts(line);
  return argc > 5;
}
CPP
hardened="-fPIE -pie -fstack-protector-strong -Wl,-z,relro -Wl,-z,now"

# name | compiler flags | reason the check must give ("" when it must pass)
cases=(
  "all of it|$hardened|"
  "not position independent, bound at start|-fno-PIE -no-pie -fstack-protector-strong -Wl,-z,relro -Wl,-z,now|is not position independent"
  "bound lazily|-fPIE -pie -fstack-protector-strong -Wl,-z,relro -Wl,-z,lazy|is not bound at start"
  "no RELRO|-fPIE -pie -fstack-protector-strong -Wl,-z,norelro -Wl,-z,now|has no RELRO"
  "no stack protector|-fPIE -pie -fno-stack-protector -Wl,-z,relro -Wl,-z,now|has no stack protector"
  "a library search path|$hardened -Wl,-rpath,/opt/lib|carries a library search path"
  "a shared library|-fPIC -shared -fstack-protector-strong -Wl,-z,relro -Wl,-z,now|is not position independent"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name flags reason <<<"$entry"
  binary="$work/$name"
  # shellcheck disable=SC2086  # the flags are words
  "$compiler" -O2 $flags -o "$binary" "$work/program.cpp"
  status=0
  report=$(bash "$check" --check-binary "$binary" 2>&1) || status=$?
  if [ -z "$reason" ]; then
    [ "$status" -eq 0 ] && problem= || problem="the check failed: $report"
  elif [ "$status" -eq 0 ]; then
    problem="the check passed it: $report"
  elif [ "$report" != "FAIL: $binary $reason" ]; then
    problem="the check gave another reason: $report"
  else
    problem=
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem"
    failed=1
  else
    echo "ok: $name: ${report:-passed}"
  fi
done
exit $failed
