# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The release folder: scripts/release builds the source tarball, the Debian package, the
# Windows installer, the ZIP and the web page from the committed tree into build/dist.
# - With the example.org placeholders it refuses, unless it is told that this is a test release
#   (--test-release), and then every name says "test".
# - Built twice, signed with test keys made here, the two folders are the same bytes, file for
#   file, but the signature of SHA256SUMS (gpg dates it when it signs).
# - SHA256SUMS lists exactly the artefacts and every sum checks; the check fails on a folder
#   where a sum is missing, where one is listed for a file that is not there, or where a file
#   changed after the fact.
# - gpg verifies SHA256SUMS.asc, and osslsigncode the Authenticode signatures of ra3.exe (the
#   ZIP's) and of the installer; built without keys, the release says it is unsigned.
set -euo pipefail
scripts/setup-debian
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
dist=build/dist
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The names of a test release's artefacts.
artefacts="ra3-$version-test-web.html
ra3-$version-test-win64.exe
ra3-$version-test-win64.zip
ra3-$version-test.tar.gz
ra3_$version-1-test_amd64.deb"

# check_sums folder: SHA256SUMS names every artefact of the folder and nothing else, and each
# sum is right. The folder holds the artefacts, SHA256SUMS and the signature or the notice.
check_sums() {
  local folder=$1 listed present
  [ -f "$folder/SHA256SUMS" ] || { echo "no SHA256SUMS"; return 1; }
  listed=$(awk '{ sub(/^\*/, "", $2); print $2 }' "$folder/SHA256SUMS" | sort)
  present=$(cd "$folder" && ls | grep -Ev '^(SHA256SUMS|SHA256SUMS\.asc|UNSIGNED\.txt)$' | sort)
  [ "$listed" = "$present" ] || {
    echo "SHA256SUMS lists: $(echo $listed); the folder holds: $(echo $present)"
    return 1
  }
  [ "$listed" = "$artefacts" ] || { echo "the artefacts are: $(echo $listed)"; return 1; }
  (cd "$folder" && sha256sum --strict -c --quiet SHA256SUMS) || { echo "a sum does not check"; return 1; }
}

echo "-- with the placeholders, and not a test release: refused"
status=0
scripts/release >"$tmp/refused.log" 2>&1 || status=$?
[ $status -ne 0 ] || fail "scripts/release made a release with placeholder addresses"
grep -q "no release with placeholder addresses" "$tmp/refused.log" ||
  fail "scripts/release refused without saying why: $(tail -3 "$tmp/refused.log")"
[ ! -e "$dist" ] || fail "the refused release left $dist: $(ls "$dist" | tr '\n' ' ')"
echo "refused, status $status: $(grep -A1 "no release with" "$tmp/refused.log" | tail -1)"

echo "-- test keys"
export GNUPGHOME=$tmp/gnupg
mkdir -m 0700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-generate-key "ra3 CI test key <ci@ra3.invalid>" \
  ed25519 sign 1d 2>/dev/null
openssl req -x509 -newkey rsa:3072 -nodes -days 1 -subj "/CN=ra3 CI test code signing" \
  -addext extendedKeyUsage=codeSigning -keyout "$tmp/code.key" -out "$tmp/code.crt" 2>/dev/null
signed=(--test-release --gpg-key ci@ra3.invalid --authenticode "$tmp/code.crt" "$tmp/code.key")

echo "-- two test releases of one commit, signed"
SECONDS=0
scripts/release "${signed[@]}" >"$tmp/first.log" 2>&1 || { tail -20 "$tmp/first.log"; fail "scripts/release"; }
first=$SECONDS
mv "$dist" "$tmp/first"
scripts/release "${signed[@]}" >"$tmp/second.log" 2>&1 || { tail -20 "$tmp/second.log"; fail "scripts/release"; }
echo "built in $first s and $((SECONDS - first)) s"
different=()
for file in $artefacts SHA256SUMS; do
  if [ ! -f "$tmp/first/$file" ] || [ ! -f "$dist/$file" ]; then
    different+=("$file (not made)")
  elif ! cmp -s "$tmp/first/$file" "$dist/$file"; then
    different+=("$file ($( (cmp -l "$tmp/first/$file" "$dist/$file" || true) | wc -l) bytes differ)")
  fi
done
[ ${#different[@]} -eq 0 ] || fail "two releases of one commit differ: ${different[*]}"
echo "both releases are the same bytes: $(echo $artefacts) SHA256SUMS"

echo "-- the sums"
problem=$(check_sums "$dist") || fail "$problem"
grep -qx "ra3-$version/CMakeLists.txt" <<<"$(tar -tzf "$dist/ra3-$version-test.tar.gz")" ||
  fail "the source tarball has no ra3-$version/CMakeLists.txt"
# The check itself, on three bad copies of the folder.
plant() {  # name, then a command run in the copy: check_sums must fail on it
  local copy=$tmp/bad-$1
  cp -r "$dist" "$copy"
  (cd "$copy" && eval "$2")
  if problem=$(check_sums "$copy" 2>&1); then
    fail "the check passed a release folder where $1"
  fi
  echo "caught, $1: $problem"
}
plant "a sum is missing" "sed -i '/win64.zip\$/d' SHA256SUMS"
plant "a listed file is not there" "rm ra3_$version-1-test_amd64.deb"
plant "a file changed" "printf x >>ra3-$version-test-win64.zip"

echo "-- the signatures"
[ ! -e "$dist/UNSIGNED.txt" ] || fail "a signed release says: $(cat "$dist/UNSIGNED.txt")"
gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>"$tmp/gpg.log" ||
  fail "gpg --verify: $(cat "$tmp/gpg.log")"
grep -q 'Good signature from "ra3 CI test key' "$tmp/gpg.log" || fail "gpg said: $(cat "$tmp/gpg.log")"
unzip -p "$dist/ra3-$version-test-win64.zip" "ra3-$version-win64/ra3.exe" >"$tmp/ra3.exe"
for file in "$tmp/ra3.exe" "$dist/ra3-$version-test-win64.exe"; do
  osslsigncode verify -CAfile "$tmp/code.crt" -in "$file" >"$tmp/verify.log" 2>&1 ||
    fail "osslsigncode verify $(basename "$file"): $(tail -5 "$tmp/verify.log")"
  grep -q "Signature verification: ok" "$tmp/verify.log" ||
    fail "osslsigncode verify $(basename "$file"): $(tail -5 "$tmp/verify.log")"
  echo "$(basename "$file"): $(grep -m1 "Subject:" "$tmp/verify.log" | sed 's/^[[:space:]]*//'), verified"
done
printf 'x' >>"$tmp/ra3.exe"  # one byte more, and the signature no longer holds
! osslsigncode verify -CAfile "$tmp/code.crt" -in "$tmp/ra3.exe" >/dev/null 2>&1 ||
  fail "osslsigncode verified a changed ra3.exe"

echo "-- without keys"
scripts/release --test-release >"$tmp/unsigned.log" 2>&1 || { tail -20 "$tmp/unsigned.log"; fail "scripts/release"; }
[ ! -e "$dist/SHA256SUMS.asc" ] || fail "an unsigned release has SHA256SUMS.asc"
grep -q "no signature" "$dist/UNSIGNED.txt" && grep -q "no Authenticode signature" "$dist/UNSIGNED.txt" ||
  fail "an unsigned release does not say so: $(cat "$dist/UNSIGNED.txt" 2>/dev/null)"
grep -q "^UNSIGNED: " "$tmp/unsigned.log" || fail "scripts/release did not say that it signed nothing"
problem=$(check_sums "$dist") || fail "$problem"
! osslsigncode verify -CAfile "$tmp/code.crt" -in "$dist/ra3-$version-test-win64.exe" >/dev/null 2>&1 ||
  fail "the unsigned installer has a signature"
echo "unsigned: $(grep -c . "$dist/UNSIGNED.txt") lines in UNSIGNED.txt, no SHA256SUMS.asc"
echo "release folder $dist: five artefacts, reproducible, SHA256SUMS checks, signatures verify"
