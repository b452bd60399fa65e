# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# scripts/run builds what it runs and no more: in a build folder of its own, without a display,
# it builds ra3 alone, shows the window under Xvfb and saves its screenshot.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
git ls-files -z | xargs -0 cp --parents -t "$folder"
(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY scripts/run)
[ -s "$folder/build/dev/ra3-screenshot.png" ] || { echo "FAIL: scripts/run saved no screenshot" >&2; exit 1; }
built=$(find "$folder/build/dev" -name '*_test' -o -name 'ra3_*_tests' | head -3)
[ -z "$built" ] || { echo "FAIL: scripts/run built test programs: $built" >&2; exit 1; }
echo "scripts/run built ra3 alone and showed its window"
