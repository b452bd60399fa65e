# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The Windows installer and the portable ZIP: CPack makes both from the Windows build; the ZIP
# holds ra3.exe, LEGGIMI.txt and LICENSE.txt. Under Wine, in a Wine prefix of its own:
# - the installer installs silently into Program Files\RA3 (its ra3.exe the same bytes as the
#   ZIP's) with the Start-menu entries "RA3" and "Uninstall RA3" and the uninstall entry "RA3";
#   ra3.exe, started from its entry, opens its window under Xvfb and ends with status 0 when
#   closed; the uninstaller removes it silently, and nothing of it is left: no program folder,
#   no Start-menu entry, no uninstall key, no key of the vendor;
# - installed again in a folder with blanks and non-ASCII letters, while its ra3.exe runs a
#   silent install and a silent uninstall both end with status 2 and change nothing; once it
#   is closed, the uninstaller removes it;
# - into the default folder beside that running RA3, a silent install, and an interactive one
#   cancelled in its box "RA3 is running", end with status 2 and make no folder;
# - only for me (/CurrentUser, or chosen on the welcome page), into the user's programs folder with the user's Start menu and
#   an uninstall entry under HKCU, none for all users; refused while RA3 runs; removed whole by
#   the entry's QuietUninstallString.
# The interactive pages are checked by packaging/windows/check-installer-pages.sh.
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
[ "$listing" = "$name/LEGGIMI.txt $name/LICENSE.txt $name/ra3.exe " ] ||
  fail "the ZIP holds $listing"
unzip -p "$zip" "$name/LEGGIMI.txt" | grep -q "VO2.exe" || fail "LEGGIMI.txt does not say where VO2.exe goes"
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
# check_version program: its version resource names RA3, this version and its copyright.
check_version() {
  local info
  info=$(wrestool -x --raw -t 16 "$1" | packaging/windows/version-info.py) ||
    fail "$(basename "$1") has no version resource"
  for line in ProductName=RA3 "ProductVersion=$version" "FileVersion=$version" \
    "version=${version%%.*}.$((10#${version#*.})).0.0"; do
    grep -qx "$line" <<<"$info" || fail "the version resource of $(basename "$1") has no $line: $info"
  done
  grep -q "^LegalCopyright=Copyright © [0-9]\{4\} " <<<"$info" ||
    fail "the version resource of $(basename "$1") has no copyright: $info"
  echo "$(basename "$1"): $(grep -E "^(ProductName|ProductVersion|LegalCopyright)=" <<<"$info" | tr "\n" " ")"
}
check_version "$installer"

rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX=$out/wine WINEDEBUG=-all LC_ALL=C.UTF-8
DISPLAY= wine wineboot -i >/dev/null 2>&1
wineserver -w

xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -euo pipefail -c '
  installer=$1 out=$2
  fail() { echo "FAIL: $*" >&2; exit 1; }
  trap "wineserver -k 2>/dev/null || true" EXIT
  # quiet_uninstall COMMAND FOLDER MENU KEY...: runs the QuietUninstallString of an uninstall
  # entry, waits for the copy it runs on from, and fails on anything of it left behind.
  quiet_uninstall() {
    local command=$1 folder=$2 menu=$3 key
    shift 3
    printf "@%s\r\n" "$command" >"$out/quiet.bat"
    wine cmd /c "$(winepath -w "$out/quiet.bat")"
    wineserver -w  # the uninstaller runs on from a copy of itself
    [ ! -e "$folder" ] || fail "left behind: $folder ($(ls "$folder" | tr "\n" " "))"
    [ ! -e "$menu" ] || fail "left behind: $menu"
    for key; do
      ! wine reg query "$key" >/dev/null 2>&1 || fail "left behind: $key"
    done
  }
  drive=$WINEPREFIX/drive_c
  folder="$drive/Program Files/RA3"
  menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/RA3"
  uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ra3"
  vendor_key="HKLM\\Software\\$3"

  echo "-- silent install"
  wine "$installer" /S
  wineserver -w
  for file in ra3.exe LEGGIMI.txt LICENSE.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "no $file in $folder"
  done
  cmp -s "$folder/LICENSE.txt" LICENSE || fail "LICENSE.txt is not the LICENSE"
  cmp -s "$folder/ra3.exe" <(unzip -p "$4" "$5/ra3.exe") ||
    fail "the installed ra3.exe and the ZIP'"'"'s differ in $(cmp -l "$folder/ra3.exe" <(unzip -p "$4" "$5/ra3.exe") | wc -l) bytes"
  [ -f "$menu/RA3.lnk" ] || fail "no Start-menu entry RA3 in $menu ($(ls "$menu" | tr "\n" " "))"
  [ -f "$menu/Uninstall RA3.lnk" ] || fail "no uninstall link \"Uninstall RA3\" in $menu"
  [ ! -e "$menu/Uninstall.lnk" ] || fail "the uninstall link is still named Uninstall"
  wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no key $uninstall_key"
  display_name=$(wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | tr -d "\r" | sed -n "s/.*REG_SZ *//p")
  [ "$display_name" = RA3 ] || fail "the uninstall entry is named \"$display_name\""
  echo "installed: $(cd "$folder" && ls | tr "\n" " "); Start menu: $(cd "$menu" && ls | tr "\n" " "); uninstall entry \"$display_name\""
  cp "$folder/Uninstall.exe" "$out/"  # its version resource is read below
  # The entry as Windows reads it: numbers as DWORDs, the size in KiB, the folder, the command.
  entry() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d "\r" | sed -n "s/^ *$1 *//p"; }
  for flag in NoModify NoRepair; do
    [ "$(entry $flag)" = "REG_DWORD    0x1" ] || fail "$flag is \"$(entry $flag)\", not the DWORD 1"
  done
  [ "$(entry InstallLocation)" = "REG_SZ    C:\\Program Files\\RA3" ] ||
    fail "InstallLocation is \"$(entry InstallLocation)\""
  size=$(entry EstimatedSize | sed -n "s/^REG_DWORD *//p")
  bytes=$(find "$folder" -type f -printf "%s\n" | awk "{ sum += \$1 } END { print sum }")
  [ -n "$size" ] && [ $((size)) -ge $((bytes / 1024 - 4)) ] && [ $((size)) -le $((bytes / 1024 + 4)) ] ||
    fail "EstimatedSize is \"$(entry EstimatedSize)\" for $bytes bytes"
  quiet=$(entry QuietUninstallString | sed -n "s/^REG_SZ *//p")
  [ "$quiet" = "\"C:\\Program Files\\RA3\\Uninstall.exe\" /S" ] || fail "QuietUninstallString is \"$quiet\""
  [ -z "$(entry HelpLink)" ] || fail "HelpLink is \"$(entry HelpLink)\" while the home page is a placeholder"
  echo "uninstall entry: NoModify, NoRepair DWORD 1; EstimatedSize $((size)) KiB for $bytes bytes; InstallLocation, QuietUninstallString $quiet"

  # The window of ra3.exe: Wine names its X class after the program.
  await_window() {
    timeout 30 xdotool search --sync --onlyvisible --class "ra3.exe" | head -1
  }
  echo "-- ra3.exe started from its Start-menu entry"
  wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\RA3\\RA3.lnk" ||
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

  echo "-- silent uninstall, with the entry'"'"'s QuietUninstallString"
  quiet_uninstall "$quiet" "$folder" "$menu" "$uninstall_key" "$vendor_key"
  echo "nothing left: no program folder, no Start-menu entry, no uninstall key, no vendor key"

  echo "-- while RA3 runs, in a folder with blanks and non-ASCII letters"
  windows_folder="C:\\Programmi con spazi\\Calendario è già qui"
  folder="$drive/Programmi con spazi/Calendario è già qui"
  # /D= and _?= end the command line unquoted, blanks and all, which wine would quote: cmd runs
  # the line as written (a batch file is read in the OEM code page).
  run_line() {
    printf "@%s\r\n@exit /b %%errorlevel%%\r\n" "$1" | iconv -f utf-8 -t cp437 >"$out/line.bat"
    wine cmd /c "$(winepath -w "$out/line.bat")"
  }
  windows_installer=$(winepath -w "$installer")
  run_line "\"$windows_installer\" /S /D=$windows_folder"
  wineserver -w
  [ -f "$folder/ra3.exe" ] || fail "no ra3.exe in $folder"
  snapshot() {
    (cd "$folder" && find . -printf "%p %s %T@\n" | sort)
    find "$menu" -printf "%p\n" | sort
    wine reg query "$uninstall_key" 2>/dev/null | tr -d "\r" | sort
  }
  wine "$folder/ra3.exe" &
  running=$!
  await_window >/dev/null || fail "no window of ra3.exe within 30 s"
  before=$(snapshot)
  status=0
  run_line "\"$windows_installer\" /S /D=$windows_folder" || status=$?
  [ $status -eq 2 ] || fail "a silent install over the running RA3 ended with status $status, not 2"
  [ "$(snapshot)" = "$before" ] || fail "a silent install over the running RA3 changed:
$(diff <(echo "$before") <(snapshot))"
  echo "silent install while RA3 runs: status $status, nothing changed"
  status=0
  # In place (_?=), the uninstaller runs to its end before it returns, with its own status.
  run_line "\"$windows_folder\\Uninstall.exe\" /S _?=$windows_folder" || status=$?
  [ $status -eq 2 ] || fail "a silent uninstall while RA3 runs ended with status $status, not 2"
  [ "$(snapshot)" = "$before" ] || fail "a silent uninstall while RA3 runs changed:
$(diff <(echo "$before") <(snapshot))"
  echo "silent uninstall while RA3 runs: status $status, nothing changed"
  # Into the default folder, which does not exist, while the earlier installation runs: the
  # installer stops before it makes anything, silently (status 2) or when the user cancels.
  default_folder="$drive/Program Files/RA3"
  [ ! -e "$default_folder" ] || fail "$default_folder is there before the install"
  status=0
  wine "$installer" /S || status=$?
  [ $status -eq 2 ] || fail "a silent install beside the running RA3 ended with status $status, not 2"
  [ ! -e "$default_folder" ] || fail "a silent install that stopped left $default_folder behind"
  [ "$(snapshot)" = "$before" ] || fail "a silent install beside the running RA3 changed:
$(diff <(echo "$before") <(snapshot))"
  echo "silent install beside the running RA3: status $status, no $default_folder"
  wine "$installer" &
  setup=$!
  installer_class=$(basename "$installer")
  timeout 30 xdotool search --sync --onlyvisible --class "$installer_class" >/dev/null ||
    fail "no installer window"
  # Welcome, licence, folder, Start-menu folder and "Install"; the keys wait in the queue of
  # the window until each page takes them. The box is the installer'"'"'s second window.
  xdotool key Return Return Return Return
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --class "$installer_class" | wc -l)" -ge 2 ] && break
    sleep 0.3
  done
  [ "$(xdotool search --onlyvisible --class "$installer_class" | wc -l)" -ge 2 ] ||
    fail "the installer did not ask to close the running RA3"
  import -window root "$out/installer-ra3-running.png"
  xdotool key Escape  # Cancel
  status=0
  wait $setup || status=$?
  [ $status -eq 2 ] || fail "the installer cancelled in its box ended with status $status, not 2"
  [ ! -e "$default_folder" ] || fail "cancelled, the installer left $default_folder behind"
  [ "$(snapshot)" = "$before" ] || fail "the installer cancelled beside the running RA3 changed:
$(diff <(echo "$before") <(snapshot))"
  echo "installer cancelled in its box: status $status, no $default_folder"
  wine taskkill /IM ra3.exe >/dev/null
  wait $running || true
  wineserver -w
  wine "$folder/Uninstall.exe" /S
  wineserver -w
  [ ! -e "$folder" ] || fail "left behind: $folder ($(ls "$folder" | tr "\n" " "))"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "left behind: $uninstall_key"
  echo "closed, it is uninstalled: nothing left"

  echo "-- only for me, silently (/CurrentUser)"
  user_folder=$(winepath -u "$(wine cmd /c "echo %LOCALAPPDATA%\\Programs\\RA3" | tr -d "\r")")
  user_menu=$(winepath -u "$(wine cmd /c "echo %APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs\\RA3" | tr -d "\r")")
  user_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ra3"
  wine "$installer" /S /CurrentUser
  wineserver -w
  for file in ra3.exe LEGGIMI.txt LICENSE.txt Uninstall.exe; do
    [ -f "$user_folder/$file" ] || fail "no $file in $user_folder"
  done
  [ -f "$user_menu/RA3.lnk" ] || fail "no Start-menu entry RA3 in $user_menu"
  [ ! -e "$menu" ] || fail "an installation only for me made $menu"
  [ ! -e "$drive/Program Files/RA3" ] || fail "an installation only for me made Program Files\\RA3"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "an installation only for me wrote $uninstall_key"
  user_quiet=$(wine reg query "$user_key" /v QuietUninstallString 2>/dev/null | tr -d "\r" |
    sed -n "s/^ *QuietUninstallString *REG_SZ *//p")
  [ "$user_quiet" = "\"$(winepath -w "$user_folder")\\Uninstall.exe\" /S" ] ||
    fail "the user'"'"'s uninstall entry has QuietUninstallString \"$user_quiet\""
  echo "installed only for me: $(winepath -w "$user_folder"); Start menu: $(cd "$user_menu" && ls | tr "\n" " "); entry $user_key"
  wine "$user_folder/ra3.exe" &
  running=$!
  await_window >/dev/null || fail "no window of ra3.exe within 30 s"
  status=0
  wine "$installer" /S /CurrentUser || status=$?
  [ $status -eq 2 ] || fail "a silent install only for me over the running RA3 ended with status $status, not 2"
  echo "only for me, while RA3 runs: status $status"
  wine taskkill /IM ra3.exe >/dev/null
  wait $running || true
  wineserver -w
  quiet_uninstall "$user_quiet" "$user_folder" "$user_menu" "$user_key" "HKCU\\Software\\$3"
  echo "removed with its QuietUninstallString: nothing left"

  echo "-- only for me, interactively: chosen on the welcome page"
  wine "$installer" &
  setup=$!
  timeout 30 xdotool search --sync --onlyvisible --class "$installer_class" >/dev/null ||
    fail "no installer window"
  # "Only for &me", then the welcome, licence, folder and Start-menu pages as they come.
  xdotool key alt+m Return Return Return Return
  for _ in $(seq 100); do
    wine reg query "$user_key" /v Comments >/dev/null 2>&1 && break
    sleep 0.3
  done
  import -window root "$out/installer-for-me-finish.png"
  xdotool key Return  # Finish: runs RA3
  await_window >/dev/null || fail "the last page did not start RA3"
  sleep 1
  ! xdotool search --onlyvisible --class notepad >/dev/null 2>&1 ||
    fail "the last page showed LEGGIMI.txt, which it offers unchecked"
  wine taskkill /IM ra3.exe >/dev/null
  status=0
  wait $setup || status=$?
  [ $status -eq 0 ] || fail "the installer ended with status $status"
  wineserver -w
  [ -f "$user_folder/ra3.exe" ] || fail "no ra3.exe in $user_folder"
  [ -f "$user_menu/RA3.lnk" ] || fail "no Start-menu entry RA3 in $user_menu"
  [ ! -e "$menu" ] && [ ! -e "$drive/Program Files/RA3" ] ||
    fail "an installation only for me made something for all users"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "an installation only for me wrote $uninstall_key"
  wine cmd /c "$(winepath -w "$out/quiet.bat")"
  wineserver -w
  [ ! -e "$user_folder" ] && [ ! -e "$user_menu" ] || fail "left behind: $user_folder or $user_menu"
  ! wine reg query "$user_key" >/dev/null 2>&1 || fail "left behind: $user_key"
  echo "installed only for me from the welcome page, then removed: nothing left"
' _ "$installer" "$out" "$(sed -n 's/^RA3_AUTHOR_LINE:STRING=//p' build/win32/CMakeCache.txt)" \
  "$zip" "$name"
check_version "$out/Uninstall.exe"
echo "screenshot of the installed ra3.exe: $out/installed-ra3.png"
