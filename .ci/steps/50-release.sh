# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The release folder: scripts/release builds the source tarball, the Debian package, the
# Windows installer, the ZIP and the web page from the committed tree into build/dist;
# SHA256SUMS there lists exactly these five, and every sum checks; a file changed after the
# fact fails the check.
set -euo pipefail
scripts/release
dist=build/dist
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
fail() { echo "FAIL: $*" >&2; exit 1; }

expected="ra3-$version-web.html
ra3-$version-win64.exe
ra3-$version-win64.zip
ra3-$version.tar.gz
ra3_$version-1_amd64.deb"
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists:
$listed"
[ "$(cd "$dist" && ls | grep -v '^SHA256SUMS$' | sort)" = "$expected" ] ||
  fail "the release folder holds: $(ls "$dist" | tr '\n' ' ')"
(cd "$dist" && sha256sum -c SHA256SUMS)
grep -qx "ra3-$version/CMakeLists.txt" <<<"$(tar -tzf "$dist/ra3-$version.tar.gz")" ||
  fail "the source tarball has no ra3-$version/CMakeLists.txt"

# The check itself: one byte more in a copy of the folder, and sha256sum -c must say so.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$dist"/* "$copy/"
printf x >>"$copy/ra3-$version-win64.zip"
if (cd "$copy" && sha256sum -c --quiet SHA256SUMS >/dev/null 2>&1); then
  fail "sha256sum -c passed a changed ZIP"
fi
echo "release folder $dist: five artefacts, SHA256SUMS checks"
