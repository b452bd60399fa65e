# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The Windows installer and the portable ZIP: CPack makes both from the Windows build; the
# installer installs silently under Wine, in a Wine prefix of its own, into Program Files
# with a Start-menu entry; ra3.exe, started from that entry, opens its window under Xvfb and
# ends with status 0 when closed; the uninstaller removes it silently, and nothing of it is
# left: no program folder, no Start-menu entry, no uninstall key, no key of the vendor.
set -euo pipefail
scripts/setup-debian xvfb xauth xdotool imagemagick

cmake --preset win32 >/dev/null
cmake --build --preset win32
(cd build/win32 && cpack -G "NSIS64;ZIP" >/dev/null)
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/win32/CPackConfig.cmake)
installer=$PWD/build/win32/$name.exe
zip=$PWD/build/win32/$name.zip
out=$PWD/build/win32/installer-check
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "-- $(basename "$installer"): $(stat -c %s "$installer") bytes; $(basename "$zip"): $(stat -c %s "$zip") bytes"
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listing" = "$name/LICENSE.txt $name/ra3.exe " ] ||
  fail "the ZIP holds $listing"

rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX=$out/wine WINEDEBUG=-all
DISPLAY= wine wineboot -i >/dev/null 2>&1
wineserver -w

xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -euo pipefail -c '
  installer=$1 out=$2
  fail() { echo "FAIL: $*" >&2; exit 1; }
  trap "wineserver -k 2>/dev/null || true" EXIT
  drive=$WINEPREFIX/drive_c
  folder="$drive/Program Files/ra3"
  menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ra3"
  uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ra3"
  vendor_key="HKLM\\Software\\$3"

  echo "-- silent install"
  wine "$installer" /S
  wineserver -w
  for file in ra3.exe LICENSE.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "no $file in $folder"
  done
  cmp -s "$folder/LICENSE.txt" LICENSE || fail "LICENSE.txt is not the LICENSE"
  [ -f "$menu/Calendario perpetuo RA3.lnk" ] || fail "no Start-menu entry in $menu"
  wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no key $uninstall_key"
  echo "installed: $(cd "$folder" && ls | tr "\n" " "); Start menu: $(cd "$menu" && ls | tr "\n" " ")"

  # The window of ra3.exe: Wine names its X class after the program.
  await_window() {
    timeout 30 xdotool search --sync --onlyvisible --class "ra3.exe" | head -1
  }
  echo "-- ra3.exe started from its Start-menu entry"
  wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\ra3\\Calendario perpetuo RA3.lnk" ||
    fail "the Start-menu entry starts nothing"
  window=$(await_window) || fail "no window of ra3.exe within 30 s"
  echo "window \"$(xdotool getwindowname "$window")\", $(xwininfo -id "$window" | awk "/Width|Height/ {printf \"%s \", \$2}")pixels"
  sleep 1
  import -window "$window" "$out/installed-ra3.png"
  wine taskkill /IM ra3.exe >/dev/null
  wineserver -w  # every process of the session has ended: ra3.exe is no longer in use

  echo "-- the installed ra3.exe, closed, ends with status 0"
  wine "$folder/ra3.exe" &
  started=$!
  await_window >/dev/null || fail "no window of ra3.exe within 30 s"
  wine taskkill /IM ra3.exe >/dev/null
  status=0
  wait $started || status=$?
  [ $status -eq 0 ] || fail "ra3.exe ended with status $status"
  wineserver -w

  echo "-- silent uninstall"
  wine "C:\\Program Files\\ra3\\Uninstall.exe" /S
  wineserver -w  # the uninstaller runs on from a copy of itself
  [ ! -e "$folder" ] || fail "left behind: $folder ($(ls "$folder" | tr "\n" " "))"
  [ ! -e "$menu" ] || fail "left behind: $menu"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "left behind: $uninstall_key"
  ! wine reg query "$vendor_key" >/dev/null 2>&1 || fail "left behind: $vendor_key"
  echo "nothing left: no program folder, no Start-menu entry, no uninstall key, no vendor key"
' _ "$installer" "$out" "$(sed -n 's/^RA3_AUTHOR_LINE:STRING=//p' build/win32/CMakeCache.txt)"
echo "screenshot of the installed ra3.exe: $out/installed-ra3.png"
