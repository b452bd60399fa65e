#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks it with lintian, installs it on this machine with
# apt-get, reads its manual page, starts the installed /usr/bin/ra3 under Xvfb, checks that its
# window appears, and removes the package again (a VO2.exe put beside ra3 stays). Needs root
# (or sudo) and the packages of scripts/setup-debian plus dpkg-dev, desktop-file-utils,
# appstream, lintian and man-db.
# Usage: packaging/check-deb.sh [build dir]
# (default build/package: the Release build of the README, without the tests; its hardening is
# the build's own, cmake/Hardening.cmake).
# The screenshot that the metainfo names is left in the build dir, under screenshots/.
#        packaging/check-deb.sh --check-binary <file>
# checks only the hardening of one program, as it checks the packaged ra3.
set -euo pipefail

timeout_seconds=30
# Lintian's only warning left: it concerns uploads to the Debian archive, which close the bug
# that asked for the package.
lintian_allowed='initial-upload-closes-no-bugs'

fail() { echo "FAIL: $*" >&2; exit 1; }

# The hardening, read from the binary itself: no library search path, position independent,
# full RELRO (the relocation tables read-only and every symbol bound at start), and the stack
# protector in use.
check_binary() {
  local binary=$1 dynamic
  dynamic=$(readelf -dW "$binary") || fail "$binary is no ELF program"
  if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    fail "$binary carries a library search path"
  fi
  # A position-independent executable is of type DYN and flagged PIE (a library is DYN only).
  readelf -hW "$binary" | grep -Eq '^ *Type: +DYN ' && grep -Eq '\(FLAGS_1\).* PIE' <<<"$dynamic" ||
    fail "$binary is not position independent"
  grep -Eq 'BIND_NOW|\(FLAGS_1\).* NOW' <<<"$dynamic" || fail "$binary is not bound at start"
  grep -q GNU_RELRO <<<"$(readelf -lW "$binary")" || fail "$binary has no RELRO"
  grep -q __stack_chk_fail <<<"$(nm -D --undefined-only "$binary")" ||
    fail "$binary has no stack protector"
}

if [ "${1:-}" = --check-binary ]; then
  check_binary "$2"
  echo "$2: position independent, full RELRO, stack protector, no library search path"
  exit 0
fi

# Runs inside xvfb-run: starts the installed program and looks for its window.
if [ "${1:-}" = --window-check ]; then
  title_pattern=$2
  shot=$3
  cd /  # the installed program depends on nothing in the source tree
  env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH /usr/bin/ra3 &
  pid=$!
  if ! window=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1) ||
    [ -z "$window" ]; then
    echo "FAIL: no window titled like '$title_pattern' within ${timeout_seconds}s" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  sleep 1  # let the first paint finish
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: /usr/bin/ra3 ended after showing its window" >&2
    exit 1
  fi
  echo "window $window: \"$(xdotool getwindowname "$window")\""
  xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: /size: /p'
  xprop -id "$window" WM_CLASS | sed 's/^/  /'
  if ! xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; then
    echo "FAIL: the window carries no 32 x 32 icon" >&2
    kill "$pid"
    exit 1
  fi
  import -window "$window" "$shot"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

cd "$(dirname "$0")/.."
build=${1:-build/package}
mkdir -p "$build"
build=$(cd "$build" && pwd)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"; }
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' ra3 2>/dev/null || true)" = installed ]; }

if installed; then
  fail "a package ra3 is installed already; remove it first (apt-get remove ra3)"
fi

echo "-- building the package in $build"
# The Release build that the README gives, with nothing added: the hardening is the build's.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"
cache_value() { cmake -L -N "$build" | sed -n "s/^$1:[A-Z]*=//p"; }
app_id=$(cache_value RA3_APP_ID)
# The version as project() states it, the one place that names it.
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
[ -n "$app_id" ] && [ -n "$version" ] || fail "no app id or version in $build and CMakeLists.txt"
echo "app id $app_id, version $version"
rm -f "$build"/ra3_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
# CPack installs into a staging folder of its own: that is no installation to record.
! grep -qs '/_CPack_Packages/' "$build/install_record.txt" ||
  fail "cpack's staging folder is in the record of installations, $build/install_record.txt"
debs=("$build"/ra3_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single ra3_*.deb"
fi
deb=${debs[0]}
echo "package: $deb"

echo "-- checking the package's control data and files"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] ||
  fail "the package's version $(dpkg-deb -f "$deb" Version) is not $version-1"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for needed in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done
expected_files="./usr/bin/ra3
./usr/share/applications/$app_id.desktop
./usr/share/doc/ra3/changelog.Debian.gz
./usr/share/doc/ra3/changelog.gz
./usr/share/doc/ra3/copyright
./usr/share/icons/hicolor/256x256/apps/$app_id.png
./usr/share/icons/hicolor/32x32/apps/$app_id.png
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/man/it/man1/ra3.1.gz
./usr/share/man/man1/ra3.1.gz
./usr/share/metainfo/$app_id.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected_files" ] || fail "unexpected files in the package:
$files"
# Folders 0755, files 0644 and the program 0755, as in Debian's own packages, whatever the
# umask of the build (CI builds it with umask 0002).
wrong_modes=$(dpkg-deb -c "$deb" | awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
  ($1 ~ /^-/ && $1 != ($6 == "./usr/bin/ra3" ? "-rwxr-xr-x" : "-rw-r--r--")) { print $1, $6 }')
[ -z "$wrong_modes" ] || fail "entries of the package with other modes than 0755 and 0644:
$wrong_modes"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
check_binary "$unpacked/usr/bin/ra3"
# desktop-file-validate passes warnings and hints with status 0: any output fails.
report=$(desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop" 2>&1) &&
  [ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate-tree --no-net --strict --pedantic "$unpacked/usr"
metainfo=$unpacked/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
# The upstream changelog begins with this version, whose items are the metainfo's release notes.
changelog=$(zcat "$unpacked/usr/share/doc/ra3/changelog.gz")
[[ "$(head -n 1 <<<"$changelog")" == "$version ("* ]] ||
  fail "the upstream changelog does not begin with $version"
items=$(sed -n '2,/^[^ ]/p' <<<"$changelog" | grep -c '^  \* ' || true)
notes=$(sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -c '<li>' || true)
[ "$items" -gt 0 ] && [ "$notes" = "$items" ] ||
  fail "the metainfo's release notes have $notes items, the changelog's entry $items"
grep -qx "Icon=$app_id" "$unpacked/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry's icon is not $app_id"
# The program's one name, in the menu and in software centres.
grep -qx "Name=RA3" "$unpacked/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry is not named RA3"
grep -qx "  <name>RA3</name>" "$metainfo" || fail "the metainfo's name is not RA3"
zgrep -q "^\.TH RA3 1 \"[^\"]*\" \"ra3 $version\"" "$unpacked/usr/share/man/man1/ra3.1.gz" ||
  fail "the manual page is not the one of ra3 $version"
shot_url=$(sed -n 's|^ *<image type="source">\(.*\)</image>$|\1|p' "$metainfo")
[ -n "$shot_url" ] || fail "the metainfo names no screenshot"

echo "-- lintian"
# Every tag shown, pedantic and informational ones too; the allowed warning is judged below.
lintian_options=(--pedantic --display-info --display-experimental --fail-on none)
[ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
lintian_report=$(lintian "${lintian_options[@]}" "$deb") || fail "lintian did not run"
echo "${lintian_report:-(no tags)}"
# Any tag but the allowed warning fails, informational and pedantic ones (hardening-*) too.
if grep -E '^[EWIPX]: ' <<<"$lintian_report" | grep -vE "^W: ra3: ($lintian_allowed)( |\$)"; then
  fail "lintian reports the tags above"
fi

echo "-- installing it with apt-get"
remove_package() {
  rm -rf "$unpacked"
  if installed; then
    echo "-- removing the package"
    apt_get remove -y -qq ra3 >/dev/null
  fi
}
trap remove_package EXIT
apt_get install -y -qq --no-install-recommends "$deb" >/dev/null
installed || fail "apt-get did not install ra3"
[ -x /usr/bin/ra3 ] || fail "/usr/bin/ra3 is missing after the installation"
if ldd /usr/bin/ra3 | grep -q 'not found'; then
  ldd /usr/bin/ra3 >&2
  fail "libraries of /usr/bin/ra3 are missing"
fi
fc-match -f '%{family}\n' 'Liberation Sans' | grep -q '^Liberation Sans' ||
  fail "the font Liberation Sans is not installed"

echo "-- man ra3"
[ "$(man -w ra3)" = /usr/share/man/man1/ra3.1.gz ] || fail "man -w ra3 finds $(man -w ra3)"
[ "$(man -L it -w ra3)" = /usr/share/man/it/man1/ra3.1.gz ] ||
  fail "man -L it -w ra3 finds $(man -L it -w ra3)"
for language in en it; do
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -L "$language" --no-hyphenation ra3 2>&1) ||
    fail "man -L $language ra3 failed: $page"
  head -n 5 <<<"$page"
  case $language in
    en) name_line='ra3 - Julian and Gregorian calendar from year 1 to 9999' ;;
    it) name_line="ra3 - Calendario giuliano e gregoriano dall'anno 1 al 9999" ;;
  esac
  grep -qxF "       $name_line" <<<"$page" || fail "man -L $language ra3 shows no name line"
done

echo "-- starting /usr/bin/ra3 under Xvfb"
title_pattern="^RA3 - .* - V ${version//./\\.}\$"
mkdir -p "$build/screenshots"
shot=$build/screenshots/$(basename "$shot_url")
# A runtime folder of the run's own, as a session has (Qt asks for one).
runtime=$(mktemp -d)  # mode 0700, as the folder must be
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 640x800x24" bash "$PWD/packaging/check-deb.sh" \
  --window-check "$title_pattern" "$shot"
rm -rf "$runtime"
echo "screenshot: $shot, to be published as $shot_url"

# A VO2.exe put beside the program is none of the package's files: the removal leaves it.
# The empty one put there for the check goes again whatever happens, a failed removal too.
vo2_put=
remove_vo2_put() { [ -z "$vo2_put" ] || "${sudo[@]}" rm -f /usr/bin/VO2.exe; }
trap 'remove_vo2_put; remove_package' EXIT
if [ ! -e /usr/bin/VO2.exe ]; then
  vo2_put=yes
  "${sudo[@]}" install -m 644 /dev/null /usr/bin/VO2.exe
fi
remove_package
trap - EXIT
vo2_left=no
[ ! -e /usr/bin/VO2.exe ] || vo2_left=yes
remove_vo2_put
! installed || fail "ra3 is still installed after apt-get remove"
[ ! -e /usr/bin/ra3 ] || fail "/usr/bin/ra3 is left after the removal"
[ "$vo2_left" = yes ] || fail "apt-get remove took /usr/bin/VO2.exe, which the package did not install"
echo "The package installs, its ra3 shows the window, and it is removed again."
