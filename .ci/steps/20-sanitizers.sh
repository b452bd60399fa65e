# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Every test (the long runs aside) built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any finding fails the run: UBSan does not recover, ASan stops at the first error, and
# LeakSanitizer reports leaks at exit except the few of other libraries in tests/lsan.supp.
set -euo pipefail
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -LE long -j "$(nproc)"
