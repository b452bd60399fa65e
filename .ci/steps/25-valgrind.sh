# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The window's offscreen tests under valgrind's memcheck: no memory error and no definite or
# indirect leak. The test command has built build/ci already.
set -euo pipefail
RA3_WINDOW_CLICKS=300 valgrind --tool=memcheck --leak-check=full \
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
  --error-exitcode=99 --num-callers=30 build/ci/tests/qt/window_test
