#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The installer's and the uninstaller's pages, interactively, under Wine in Xvfb, in Italian and
# in English, with a screenshot of each page for a person to look at. In each language, in a
# fresh Wine prefix: RA3 is installed silently and started; the installer is then run over it
# and taken through its pages with the keyboard: on the installing page it finds RA3 running and
# asks to close it; RA3 is closed and "Retry" chosen; the last page, with "Run RA3" checked,
# starts RA3 on "Finish". Then the uninstaller, with RA3 running again, asks the same, retries
# and removes everything. Needs the Windows build in build/win32 (cmake --preset win32); makes
# the installer with cpack.
# Usage: packaging/windows/check-installer-pages.sh   (screenshots: build/win32/installer-pages)
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build build/win32 >/dev/null  # installer.nsh may have changed since the last cpack
(cd build/win32 && cpack -G NSIS64 >/dev/null)
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/win32/CPackConfig.cmake)
installer=$PWD/build/win32/$name.exe
out=$PWD/build/win32/installer-pages
rm -rf "$out"
mkdir -p "$out"

# Wine takes the system's language from the locale; the Italian one is made here, as the tests
# make theirs, since a fresh Debian has none but C.
export LOCPATH=$out/locales
mkdir -p "$LOCPATH"
localedef -i it_IT -f UTF-8 "$LOCPATH/it_IT.UTF-8"
for language in it en; do
  case $language in
    it) locale=it_IT.UTF-8 uninstall_link="Disinstalla RA3" close_key=alt+f ;;  # "&Fine"
    en) locale=C.UTF-8 uninstall_link="Uninstall RA3" close_key=alt+c ;;       # "&Close"
  esac
  echo "== $language ($locale)"
  export WINEPREFIX=$out/$language/wine WINEDEBUG=-all LC_ALL=$locale LANG=$locale
  mkdir -p "$out/$language"
  DISPLAY= wine wineboot -i >/dev/null 2>&1
  wineserver -w
  xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
    installer=$1 shots=$2 uninstall_link=$3 close_key=$4
    fail() { echo "FAIL: $*" >&2; exit 1; }
    trap "wineserver -k 2>/dev/null || true" EXIT
    folder="$WINEPREFIX/drive_c/Program Files/RA3"
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/RA3"
    count=0
    shot() {  # the whole screen, after the page has settled
      sleep 2
      count=$((count + 1))
      import -window root "$shots/$(printf %02d $count)-$1.png"
      echo "screenshot $(printf %02d $count)-$1.png"
    }
    ra3_window() { timeout 30 xdotool search --sync --onlyvisible --class "ra3.exe" | head -1; }
    no_ra3_window() { ! xdotool search --onlyvisible --class "ra3.exe" >/dev/null 2>&1; }
    close_ra3() {
      wine taskkill /IM ra3.exe >/dev/null
      for _ in $(seq 50); do no_ra3_window && return 0; sleep 0.2; done
      fail "ra3.exe did not close"
    }

    wine "$installer" /S
    wineserver -w
    [ -f "$menu/$uninstall_link.lnk" ] || fail "no \"$uninstall_link\" in the Start menu: $(ls "$menu" | tr "\n" " ")"
    echo "Start menu: $(ls "$menu" | tr "\n" " ")"
    wine "$folder/ra3.exe" &
    ra3_window >/dev/null || fail "RA3 did not start"

    # Its comment goes, to show when the interactive installation has written it again.
    wine reg delete "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ra3" /v Comments /f >/dev/null
    wine "$installer" &
    setup=$!
    timeout 30 xdotool search --sync --onlyvisible --class "$(basename "$installer")" >/dev/null ||
      fail "no installer window"
    shot welcome;       xdotool key Return
    shot licence;       xdotool key Return
    shot folder;        xdotool key Return
    shot start-menu;    xdotool key Return
    shot ra3-running    # the box: RA3 is running, close it and retry
    close_ra3
    xdotool key Return  # Retry, the default button
    # The section ends by writing the uninstall entry'"'"'s comment; the last page follows it.
    for _ in $(seq 100); do
      wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ra3" /v Comments >/dev/null 2>&1 && break
      sleep 0.3
    done
    shot finish         # "Run RA3" checked, LEGGIMI.txt offered
    xdotool key Return  # Finish: runs RA3
    ra3_window >/dev/null || fail "the last page did not start RA3"
    shot ra3-started
    wait $setup || fail "the installer ended with status $?"

    wine "$folder/Uninstall.exe" &
    timeout 30 xdotool search --sync --onlyvisible --name "^(RA3 Uninstall|Disinstallazione di RA3)" \
      >/dev/null || fail "no uninstaller window"
    shot uninstall-confirm; xdotool key Return
    shot uninstall-ra3-running
    close_ra3
    xdotool key Return  # Retry
    # The folder goes last; then the page says it is done, and its button closes it.
    for _ in $(seq 100); do [ -e "$folder" ] || break; sleep 0.3; done
    shot uninstall-done
    xdotool key "$close_key"
    wineserver -w
    [ ! -e "$folder" ] || fail "left behind: $folder ($(ls "$folder" | tr "\n" " "))"
    [ ! -e "$menu" ] || fail "left behind: $menu"
    echo "installed over the running RA3 after Retry, started it from the last page, uninstalled"
  ' _ "$installer" "$out/$language" "$uninstall_link" "$close_key"
done
echo "screenshots: $out/it and $out/en"
