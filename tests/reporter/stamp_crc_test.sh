#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The stamp tool replaces the program file in place: intact afterwards, with its permissions, and
# with nothing left beside it; a failed stamp leaves the file as it was.
# Usage: stamp_crc_test.sh <veltrano-stamp-crc>
set -euo pipefail
stamp=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin"
program="$work/bin/program"
head -c 100000 /dev/urandom >"$program"
cp "$program" "$work/original"
chmod 0750 "$program"

"$stamp" "$program" || fail "the stamp failed"
"$stamp" --check "$program" || fail "the stamped file fails the check"
[ "$(stat -c %a "$program")" = 750 ] || fail "the mode became $(stat -c %a "$program")"
[ "$(ls -A "$work/bin")" = program ] || fail "left beside the program: $(ls -A "$work/bin")"
cmp -s -n 100000 "$program" "$work/original" || fail "the program's own bytes changed"
[ "$(stat -c %s "$program")" -gt 100000 ] || fail "no trailer was added"

# A file that cannot be replaced stays as it was (root may write anywhere: nothing to refuse).
if [ "$(id -u)" != 0 ]; then
  cp "$work/original" "$program"
  chmod 0555 "$work/bin"
  if "$stamp" "$program" 2>"$work/error"; then fail "a stamp in a read-only folder succeeded"; fi
  grep -q "cannot replace $program" "$work/error" || fail "unclear error: $(cat "$work/error")"
  cmp -s "$program" "$work/original" || fail "a failed stamp changed the program"
  [ "$(ls -A "$work/bin")" = program ] || fail "a failed stamp left: $(ls -A "$work/bin")"
fi
echo "stamp_crc_test: passed"
