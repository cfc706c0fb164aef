#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Veltrano.exe under Wine on the names Windows users have, in a prefix of its own on an X server
# of its own, driven as a user would, the program itself in a Greek folder too:
# - a database in C:\Radio\Ελένη\, named on the command line: Transform writes the Linux build's
#   contacts file beside it; the registry then holds the folder (as regedit exports it), and the
#   next start shows it in the path field, from where the database converts again;
# - a database behind a path of more than 260 characters: the same file beside it;
# - with DATABASE (a real user database), that database behind the long path: the same contacts
#   file as veltrano-convert.exe writes from a plain folder, and as the Linux build's
#   veltrano-convert writes where VELTRANO_LINUX_CONVERT names it.
# xdotool reads no text of a Windows window: the path field is copied and read off the clipboard.
# Usage: e2e_windows_names.sh VELTRANO_EXE VELTRANO_CONVERT_EXE SAMPLE EXPECTED CLIPBOARD_READER
#        [DATABASE]
#   EXPECTED: the Linux build's contacts file of SAMPLE.
# Environment: WINEPATH must lead to the Qt DLLs and the MinGW run-time.
set -euo pipefail
program=$(realpath "$1") convert=$(realpath "$2") sample=$(realpath "$3") expected=$(realpath "$4")
clipboard=$(realpath "$5") database=${6:-} linux_convert=${VELTRANO_LINUX_CONVERT:-}
[[ -n ${WINEPATH:-} ]] || { echo "FAIL: WINEPATH must lead to the Qt DLLs" >&2; exit 1; }

source "$(dirname "$0")/../support/e2e.sh"
fail_context() { window_titles; }
wait_seconds=30
export VELTRANO_LANGUAGE=C
# Wine takes the command line's and the file system's names as UTF-8 only in a UTF-8 locale.
export LC_ALL=C.UTF-8

start_x_server
wine_prefix
drive=$WINEPREFIX/drive_c
app="$drive/Programme/Ελένη"
mkdir -p "$app"
cp "$program" "$app/Veltrano.exe"

start() {
  start_program "$app" 120 --quiet "$wine" 'C:\Programme\Ελένη\Veltrano.exe' "$@"
  xdotool windowfocus --sync "$win"
  sleep 1
}
# The path field's text (it has the focus at the start).
path_field() {
  xdotool windowfocus --sync "$win"
  key ctrl+a ctrl+c
  rm -f "$work/field.txt"
  "$wine" "$(winpath "$clipboard")" "$(winpath "$work/field.txt")" >/dev/null 2>&1 </dev/null ||
    fail "the path field's text did not reach the clipboard"
  cat "$work/field.txt"
}
transform() {
  xdotool windowfocus --sync "$win"
  key Tab space
}
close_window() {
  xdotool windowfocus --sync "$win"
  key alt+F4
  ended_with 0
}
expect_contacts() {
  wait_for "the contacts file in $1" test -s "$1/contacts_users_13.csv"
  cmp "$1/contacts_users_13.csv" "$expected" || fail "the contacts file in $1 is not the Linux build's"
}

echo "== a Greek folder, named on the command line"
greek="$drive/Radio/Ελένη"
mkdir -p "$greek"
cp "$sample" "$greek/UserDb.bin"
start 'C:\Radio\Ελένη\UserDb.bin'
[[ $(path_field) == 'C:\Radio\Ελένη\UserDb.bin' ]] || fail "the path field holds $(path_field)"
transform
expect_contacts "$greek"
close_window
"$wine" reg export 'HKCU\Software\TYT\DefaultUserbinPath' "$(winpath "$work/folder.reg")" /y \
  >/dev/null 2>&1 </dev/null || fail "cannot export the remembered folder"
grep -qxF '"Path"="C:\\Radio\\Ελένη\\"' <(iconv -f UTF-16 -t UTF-8 "$work/folder.reg" | tr -d '\r') ||
  fail "the registry holds: $(iconv -f UTF-16 -t UTF-8 "$work/folder.reg")"

echo "== the remembered Greek folder at the next start"
rm "$greek/contacts_users_13.csv"
start
[[ $(path_field) == 'C:\Radio\Ελένη\' ]] || fail "the path field holds $(path_field)"
key End
xdotool type --delay 10 UserDb.bin
transform
expect_contacts "$greek"
close_window

echo "== a path of more than 260 characters"
long=$drive/Radio
for part in 1 2 3 4 5 6; do long+=/Folder$part-$(printf 'x%.0s' $(seq 36)); done
mkdir -p "$long"
cp "$sample" "$long/UserDb.bin"
long_windows="C:${long#"$drive"}"
long_windows="${long_windows//\//\\}\\UserDb.bin"
((${#long_windows} > 260)) || fail "the path has only ${#long_windows} characters"
start "$long_windows"
transform
expect_contacts "$long"
close_window

if [[ -n $database && -f $database ]]; then
  echo "== the real database behind the long path"
  rm "$long"/*
  cp "$database" "$long/UserDb.bin"
  mkdir -p "$drive/Plain"
  cp "$database" "$drive/Plain/UserDb.bin"
  "$wine" "$(winpath "$convert")" 'C:\Plain\UserDb.bin' >/dev/null 2>&1 </dev/null ||
    fail "veltrano-convert.exe did not convert the real database"
  plain=$(ls "$drive/Plain"/contacts_users_*.csv)
  start "$long_windows"
  transform
  wait_for "the real database's contacts file" test -s "$long/$(basename "$plain")"
  close_window
  cmp "$long/$(basename "$plain")" "$plain" ||
    fail "the window and veltrano-convert.exe disagree on the real database"
  if [[ -n $linux_convert ]]; then
    mkdir -p "$work/linux"
    cp "$database" "$work/linux/UserDb.bin"
    "$linux_convert" "$work/linux/UserDb.bin" >/dev/null || fail "the Linux build failed"
    cmp "$work/linux/$(basename "$plain")" "$plain" ||
      fail "the real database's contacts are not the Linux build's"
    echo "the real database: the same contacts as the Linux build's"
  fi
else
  echo "no real database: its run left out"
fi
echo "windows names e2e passed"
