#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The removal of a `cmake --install` (<build dir>/uninstall.cmake) in fake roots: it takes away
# the files that the installation made and the folders that it had to make, and nothing else.
# Each case lays out the folders and files that were there before, installs this build,
# adds what a user might add, removes the installation and compares the tree with the one
# from before, plus what the user added.
# Usage: install_removal.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Everything under a folder, one "<type> <path>" a line; "missing" when the folder is not there.
tree() {
  if [ -d "$1" ]; then (cd "$1" && find . -mindepth 1 -printf '%y %p\n' | LC_ALL=C sort); else echo missing; fi
}
# Makes the folders and (empty) files named, relative to a root.
lay_out() {
  local root=$1 folders=$2 files=$3 path
  for path in $folders; do mkdir -p "$root/$path"; done
  for path in $files; do mkdir -p "$root/$(dirname "$path")" && echo "$path" >"$root/$path"; done
}

# name | installed how | prefixes | folders there before | files there before | files added after
#   destdir: DESTDIR=<root> and the prefix as given; prefix: the prefix <root><prefix>;
#   relative: the prefix as given, relative to <root>, the working folder.
#   Several prefixes, "a,b": installed into each, one after the other, then removed at once.
cases=(
  "a fresh Debian's /usr/local|destdir|/usr/local|usr/local/bin usr/local/share/man usr/local/share/applications||"
  "/usr/local with other programs|destdir|/usr/local|usr/local/share/man/man1|usr/local/bin/other usr/local/share/man/man1/other.1.gz usr/local/share/icons/hicolor/index.theme|"
  "/opt/ra3 where /opt is there|destdir|/opt/ra3|opt||"
  "a home .local in an empty home folder|prefix|/home/user/.local|home/user||"
  "a home .local with its bin and share there|prefix|/home/user/.local|home/user/.local/bin home/user/.local/share/man||"
  "a prefix relative to the working folder|relative|home/user/.local|home/user||"
  "an empty root, DESTDIR not there either|destdir|/usr/local|||"
  "VO2.exe put beside ra3|destdir|/usr/local|usr/local||usr/local/bin/VO2.exe"
  "installed twice into one prefix|destdir|/usr/local,/usr/local|usr/local/bin||"
  "installed into two prefixes|destdir|/usr/local,/opt/ra3|usr/local/bin opt||"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name how prefixes folders files added <<<"$entry"
  root=$work/case/root
  rm -rf "$work/case" "$work/expected"
  mkdir -p "$work/case" "$work/expected"
  [ -z "$folders$files" ] || lay_out "$root" "$folders" "$files"
  before=$(tree "$root")
  record=$work/case/install_record.txt
  problem=
  IFS=',' read -ra each <<<"$prefixes"
  for prefix in "${each[@]}"; do
    here=$work/case
    case $how in
      destdir) destdir=$root install_prefix=$prefix ;;
      prefix) destdir="" install_prefix=$root$prefix ;;
      relative) destdir="" install_prefix=$prefix here=$root ;;
    esac
    if ! log=$(cd "$here" && DESTDIR=$destdir cmake -DCMAKE_INSTALL_PREFIX="$install_prefix" \
      -DRA3_INSTALL_RECORD="$record" -P "$build/cmake_install.cmake" 2>&1); then
      problem="the installation into $prefix failed: $log"
      break
    fi
    [ -x "$root/${prefix#/}/bin/ra3" ] || { problem="no $prefix/bin/ra3 after the installation"; break; }
  done
  if [ -z "$problem" ]; then
    [ -z "$added" ] || lay_out "$root" "" "$added"
    if ! log=$(cmake -DRA3_INSTALL_RECORD="$record" -P "$build/uninstall.cmake" 2>&1); then
      problem="the removal failed: $log"
    elif [ -e "$record" ]; then
      problem="the record is left after the removal"
    else
      # The tree from before, with the user's files and the folders that hold them.
      if [ "$before" != missing ] || [ -n "$added" ]; then mkdir -p "$work/expected/root"; fi
      [ -z "$folders$files" ] || lay_out "$work/expected/root" "$folders" "$files"
      [ -z "$added" ] || lay_out "$work/expected/root" "" "$added"
      expected=$(tree "$work/expected/root")
      after=$(tree "$root")
      [ "$after" = "$expected" ] ||
        problem="the tree after the removal differs from the one expected (< expected, > found):
$(diff <(echo "$expected") <(echo "$after") | grep '^[<>]' || true)"
    fi
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem"
    failed=1
  else
    echo "ok: $name"
  fi
done
exit $failed
