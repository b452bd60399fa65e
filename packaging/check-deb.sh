#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it on this machine with apt-get, starts the installed
# /usr/bin/ra3 under Xvfb, checks that its window appears, and removes the package again.
# Needs root (or sudo) and the packages of scripts/setup-debian plus dpkg-dev,
# desktop-file-utils and appstream. Usage: packaging/check-deb.sh [build dir]
# (default build/package: built without the tests, with the flags of dpkg-buildflags).
# A screenshot of the installed program's window is left in the build dir as screenshot.png.
set -euo pipefail

app_id=org.example.ra3
title_pattern='^RA3 - '
timeout_seconds=30

# Runs inside xvfb-run: starts the installed program and looks for its window.
if [ "${1:-}" = --window-check ]; then
  shot=$2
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
fail() { echo "FAIL: $*" >&2; exit 1; }

if installed; then
  fail "a package ra3 is installed already; remove it first (apt-get remove ra3)"
fi

echo "-- building the package in $build"
# Built like Debian's own packages: its optimisation, hardening and linker flags.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"
rm -f "$build"/ra3_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/ra3_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single ra3_*.deb"
fi
deb=${debs[0]}
echo "package: $deb"

echo "-- checking the package's control data and files"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for needed in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done
expected_files="./usr/bin/ra3
./usr/share/applications/$app_id.desktop
./usr/share/icons/hicolor/256x256/apps/ra3.png
./usr/share/icons/hicolor/32x32/apps/ra3.png
./usr/share/icons/hicolor/scalable/apps/ra3.svg
./usr/share/metainfo/$app_id.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected_files" ] || fail "unexpected files in the package:
$files"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/ra3" | grep -Eq 'RPATH|RUNPATH'; then
  fail "the packaged ra3 carries a library search path"
fi
desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop"
appstreamcli validate-tree --no-net --strict --pedantic "$unpacked/usr"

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

echo "-- starting /usr/bin/ra3 under Xvfb"
xvfb-run -a -s "-screen 0 640x800x24" bash "$PWD/packaging/check-deb.sh" --window-check "$build/screenshot.png"
echo "screenshot: $build/screenshot.png"

remove_package
trap - EXIT
! installed || fail "ra3 is still installed after apt-get remove"
[ ! -e /usr/bin/ra3 ] || fail "/usr/bin/ra3 is left after the removal"
echo "The package installs, its ra3 shows the window, and it is removed again."
