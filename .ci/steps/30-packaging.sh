# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Desktop integration: the desktop entry and the AppStream metainfo, as the build configures
# them, validate; and the Debian package passes lintian, installs, shows its manual page,
# starts and is removed again.
set -euo pipefail
scripts/setup-debian desktop-file-utils appstream dpkg-dev file lintian man-db

echo "-- desktop entry and metainfo"
build=build/ci
cmake --preset ci >/dev/null  # configures the two files from their templates
app_id=$(cmake -L -N "$build" | sed -n 's/^RA3_APP_ID:STRING=//p')
# desktop-file-validate passes warnings and hints with status 0: any output fails the step.
report=$(desktop-file-validate "$build/packaging/$app_id.desktop" 2>&1) && [ -z "$report" ] ||
  { echo "$report"; exit 1; }
appstreamcli validate --no-net --strict --pedantic "$build/packaging/$app_id.metainfo.xml"

echo "-- Debian package"
packaging/check-deb.sh
