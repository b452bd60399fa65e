# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Every C++ file is in the checked-in format, and every file says its licence.
set -euo pipefail
scripts/setup-debian clang-format reuse
git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format --dry-run --Werror
reuse lint
