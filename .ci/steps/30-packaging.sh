# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Desktop integration: the desktop entry and the AppStream metainfo validate, the Windows
# shell launcher compiles and links with mingw-w64, and the Debian package installs, starts
# and is removed again.
set -euo pipefail
scripts/setup-debian desktop-file-utils appstream dpkg-dev g++-mingw-w64-x86-64 file

echo "-- desktop entry and metainfo"
# desktop-file-validate passes warnings and hints with status 0: any output fails the step.
report=$(desktop-file-validate packaging/org.example.ra3.desktop 2>&1) || { echo "$report"; exit 1; }
[ -z "$report" ] || { echo "$report"; exit 1; }
appstreamcli validate --no-net --strict --pedantic packaging/org.example.ra3.metainfo.xml

echo "-- Windows shell launcher"
packaging/check-windows-launcher.sh

echo "-- Debian package"
packaging/check-deb.sh
