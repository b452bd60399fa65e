#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The removal of a `cmake --install` (<build dir>/uninstall.cmake) in fake roots: it takes away
# the files that the installation made and the folders that it had to make, and nothing else.
# Each case lays out the folders and files that were there before, installs this build,
# adds what a user might add, removes the installation and compares the tree with the one
# from before, plus what the user added.
# Usage: install_removal.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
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
#   destdir: DESTDIR=<root> and the prefix as given; destdir/: the same with DESTDIR=<root>/;
#   destdir-relative: DESTDIR relative to the working folder, the folder above <root>;
#   prefix: the prefix <root><prefix>; relative: the prefix as given, relative to <root>, the
#   working folder. The root's own name has a blank: "fake root".
#   Several prefixes, "a,b": installed into each, one after the other, then removed at once.
latin1=$'/home/Andr\xe9/.local'  # a name in ISO 8859-1, "André", on a system of UTF-8
cases=(
  "DESTDIR with a closing slash|destdir/|/usr/local|usr/local/bin||"
  "DESTDIR relative to the working folder|destdir-relative|/usr/local|usr/local/bin||"
  "a home .local with a non-ASCII name|prefix|/home/niccolò/.local|home/niccolò||"
  "a .local in a new folder with blanks and non-ASCII letters|prefix|/tmp/x/Città di prova/.local|||"
  "a home .local whose name is not UTF-8|prefix|$latin1|${latin1%/.local}||"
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
  root="$work/case/fake root"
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
      destdir/) destdir=$root/ install_prefix=$prefix ;;
      destdir-relative) destdir=$(basename "$root") install_prefix=$prefix ;;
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
$(diff <(echo "$expected") <(echo "$after") | grep -a '^[<>]' || true)"
    fi
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem"
    failed=1
  else
    echo "ok: $name"
  fi
done

# Paths that the record cannot hold: the installation stops before its first file and says why.
# name | DESTDIR (relative to the case folder) | prefix
refused=(
  "a prefix with a square bracket|fake root|/opt/ra3[1]"
  "a prefix with a semicolon|fake root|/opt/ra3;1"
  "a DESTDIR with a backslash|fake\\root|/usr/local"
  "a prefix with a line break|fake root|/opt/ra3
1"
)
for entry in "${refused[@]}"; do
  IFS='|' read -r -d '' name destdir prefix <<<"$entry" || true
  prefix=${prefix%$'\n'}
  rm -rf "$work/case" && mkdir -p "$work/case"
  record=$work/case/install_record.txt
  problem=
  if log=$(cd "$work/case" && DESTDIR=$destdir cmake -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DRA3_INSTALL_RECORD="$record" -P "$build/cmake_install.cmake" 2>&1); then
    problem="the installation did not fail"
  elif ! grep -q "cannot install into" <<<"$log"; then
    problem="the installation failed without saying why: $log"
  elif [ "$(cd "$work/case" && find . -mindepth 1)" ]; then
    problem="the installation left: $(cd "$work/case" && find . -mindepth 1 | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem"
    failed=1
  else
    echo "ok: $name, refused"
  fi
done

# A file installed into a folder that the record did not look at (none of the install folders
# named): the installation fails, but only once it has written the record, from which the
# removal takes every file. A small project of its own, with one such install rule.
unnamed() {
  local project=$work/unnamed/project root="$work/unnamed/fake root" log left
  local record=$work/unnamed/install_record.txt
  mkdir -p "$project"
  echo "file" >"$project/file.txt"
  cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(unnamed NONE)
include("$source/packaging/install-record.cmake")
install(FILES file.txt DESTINATION named)
install(FILES file.txt DESTINATION unnamed/deep)
ra3_install_folders(named)
EOF
  cmake -S "$project" -B "$work/unnamed/build" >/dev/null || { echo "the project does not configure"; return; }
  if log=$(DESTDIR=$root cmake -DCMAKE_INSTALL_PREFIX=/opt/x -DRA3_INSTALL_RECORD="$record" \
    -P "$work/unnamed/build/cmake_install.cmake" 2>&1); then
    echo "the installation did not fail"
    return
  fi
  grep -qF "  $root/opt/x/unnamed/deep/file.txt" <<<"$log" ||
    echo "the failure does not name the file: $log"
  grep -qxF "file $root/opt/x/unnamed/deep/file.txt" "$record" ||
    echo "the record does not hold the file: $(cat "$record" 2>&1)"
  log=$(cmake -DRA3_INSTALL_RECORD="$record" -P "$work/unnamed/build/uninstall.cmake" 2>&1) ||
    echo "the removal failed: $log"
  left=$(find "$root" -type f)
  [ -z "$left" ] || echo "the removal left: $left"
}
problems=$(unnamed 2>&1)
if [ -n "$problems" ]; then
  echo "FAIL: a file in a folder the record did not look at: $problems"
  failed=1
else
  echo "ok: a file in a folder the record did not look at fails the installation, and is removed"
fi

# Without the rights: an installation of root's removed as nobody, who may remove only ra3 (its
# bin folder is nobody's, the folder above it root's). The removal fails and says so, keeps in
# the record what is left, and a second run as root removes the rest. The record is root's in
# a folder of nobody's, as after `sudo cmake --install` from a user's build.
rights() {
  local root="$work/rights/fake root" user_build=$work/rights/build
  local record=$work/rights/build/install_record.txt bin="$work/rights/fake root/usr/local/bin"
  local installed log path
  rm -rf "$work/rights" && mkdir -p "$user_build" && chmod 755 "$work" "$work/rights"
  cp "$build/uninstall.cmake" "$user_build/"
  chown -R nobody:nogroup "$user_build"
  DESTDIR=$root cmake -DCMAKE_INSTALL_PREFIX=/usr/local -DRA3_INSTALL_RECORD="$record" \
    -P "$build/cmake_install.cmake" >/dev/null || { echo "the installation failed"; return; }
  installed=$(sed -n 's/^file //p' "$record")
  chown nobody:nogroup "$bin"
  if log=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
    cmake -P "$user_build/uninstall.cmake" 2>&1); then
    echo "the removal as nobody reported success: $log"
    return
  fi
  grep -q "as root (or with sudo)" <<<"$log" || echo "the failure does not say to run it as root: $log"
  grep -qxF "    $bin" <<<"$log" || echo "the failure does not name the empty $bin that stayed: $log"
  [ ! -e "$bin/ra3" ] || echo "nobody's removal left $bin/ra3"
  grep -qxF "file $bin/ra3" "$record" && echo "the record still holds the removed $bin/ra3"
  grep -qxF "folder $bin" "$record" || echo "the record lost the folder $bin that stayed"
  while IFS= read -r path; do
    [ "$path" = "$bin/ra3" ] && continue
    [ -e "$path" ] || echo "$path is gone, but only root could remove it"
    grep -qxF "file $path" "$record" || echo "the record lost $path, which is still there"
  done <<<"$installed"
  log=$(cmake -P "$user_build/uninstall.cmake" 2>&1) || echo "the removal as root failed: $log"
  [ ! -e "$record" ] || echo "the record is left after the removal as root"
  [ ! -e "$root" ] || echo "the removal as root left: $(find "$root" | tr '\n' ' ')"
}
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
  echo "skipped: a removal without the rights (needs root, setpriv and the user nobody)"
else
  problems=$(rights 2>&1)
  if [ -n "$problems" ]; then
    echo "FAIL: a removal without the rights: $problems"
    failed=1
  else
    echo "ok: a removal without the rights fails, keeps what is left in the record, root takes the rest"
  fi
fi
exit $failed
