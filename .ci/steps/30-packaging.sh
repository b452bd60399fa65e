# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Desktop integration: the desktop entry and the AppStream metainfo, as the build configures
# them, validate; installed for one user, the entry names the program by its full path, and
# the README's removal takes what the installation made; and the Debian package passes
# lintian, installs, shows its manual page, starts and is removed again.
set -euo pipefail
scripts/setup-debian desktop-file-utils appstream dpkg-dev file lintian man-db

echo "-- desktop entry and metainfo"
build=build/ci
cmake --preset ci -DRA3_PLACEHOLDER_WARNING=OFF >/dev/null  # configures the two files from their templates
app_id=$(cmake -L -N "$build" | sed -n 's/^RA3_APP_ID:STRING=//p')
# desktop-file-validate passes warnings and hints with status 0: any output fails the step.
report=$(desktop-file-validate "$build/packaging/$app_id.desktop" 2>&1) && [ -z "$report" ] ||
  { echo "$report"; exit 1; }
appstreamcli validate --no-net --strict --pedantic "$build/packaging/$app_id.metainfo.xml"

echo "-- per-user installation: the desktop entry names the program, and it is removed again"
cmake --build "$build" --target ra3 ra3_compressed_docs >/dev/null
home_folder=$(mktemp -d)
prefix=$home_folder/"home of a user"/.local
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/$app_id.desktop"
exec_line=$(grep '^Exec=' "$entry")
# The desktop entry format's quoting: the path in double quotes, its backslashes doubled.
[ "$exec_line" = "Exec=\"$prefix/bin/ra3\"" ] || { echo "FAIL: $entry has $exec_line"; exit 1; }
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || { echo "$report"; exit 1; }
echo "$exec_line"
# The README's removal: what the installation made, down to the home folder it had to make,
# and not the folder that was there before (tests/packaging/install_removal.sh tries more).
cmake -P "$build/uninstall.cmake" >/dev/null
[ -d "$home_folder" ] || { echo "FAIL: the removal took $home_folder, there before"; exit 1; }
left=$(find "$home_folder" -mindepth 1)
[ -z "$left" ] || { echo "FAIL: left in $home_folder: $(tr '\n' ' ' <<<"$left")"; exit 1; }
echo "removed: no file and no folder left of $prefix, and $home_folder is still there"
rmdir "$home_folder"

echo "-- Debian package, built with umask 0002: its folders are 0755 all the same"
(umask 0002 && packaging/check-deb.sh)
