# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The long runs: a million random events through the calendar, and the window on small and
# scaled screens.
set -euo pipefail
ctest --preset ci -L long --timeout 1800
