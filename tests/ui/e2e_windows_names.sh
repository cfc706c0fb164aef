#!/usr/bin/env bash
# Veltrano.exe under Wine on the names Windows users have, in a prefix of its own on an X server
# of its own, driven as a user would, the program itself in a Greek folder too:
# - a database in C:\Radio\Ελένη\, named on the command line: Transform writes the Linux build's
#   contacts file beside it; the registry then holds the folder (as regedit exports it), and the
#   next start shows it in the path field, from where the database converts again;
# - a database behind a path of more than 260 characters: the same file beside it.
# xdotool reads no text of a Windows window: the path field is copied and read off the clipboard.
# Usage: e2e_windows_names.sh VELTRANO_EXE SAMPLE EXPECTED CLIPBOARD_READER
#   EXPECTED: the Linux build's contacts file of SAMPLE.
# Environment: WINEPATH must lead to the Qt DLLs and the MinGW run-time.
set -euo pipefail
program=$(realpath "$1") sample=$(realpath "$2") expected=$(realpath "$3")
clipboard=$(realpath "$4")
[[ -n ${WINEPATH:-} ]] || { echo "FAIL: WINEPATH must lead to the Qt DLLs" >&2; exit 1; }

source "$(dirname "$0")/../support/e2e.sh"
fail_context() {
  echo "visible windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
    tr '\n' '|')"
}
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
echo "windows names e2e passed"
