#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The choice of contacts end to end, as a user meets it: a database of more than 100,000 records
# given on the command line (as "Open with" gives it) stands in the path field; Transform opens
# the dialog with the stored choice chosen again, and Enter fills the radio, writing the very file
# that the command line writes for that choice with --fill; a region found by the filter, ticked
# and moved first with the keyboard alone writes what the command line writes for that order, and
# the order comes back after a restart; Escape writes nothing; a database that fits opens no
# dialog; after the close the store holds the choice as the dialog wrote it.
# On Linux it runs inside tests/support/with_x_server.sh --window-manager; with --wine it starts an
# X server and a Wine prefix of its own and drives Veltrano.exe.
# Usage: e2e_contact_choice.sh [--wine] VELTRANO VELTRANO_CONVERT SAMPLE
# Environment (--wine): WINEPATH must lead to the Qt DLLs and the MinGW run-time.
# With SCREENSHOT=FILE.png the dialog, framed, goes to FILE.png once the region stands first
# (xwd of Debian's x11-apps, xwdtopnm and pnmtopng of netpbm).
set -euo pipefail
on_wine=0
if [[ $1 == --wine ]]; then
  on_wine=1
  shift
fi
program=$(realpath "$1") convert=$(realpath "$2") sample=$(realpath "$3")

source "$(dirname "$0")/../support/e2e.sh"
fail_context() {
  window_titles
  echo "files: $(ls "$work/data" 2>/dev/null | tr '\n' ' ')"
}
wait_seconds=60
# The system's country chooses nothing: what is chosen comes from the store.
export LANG=C LC_ALL=C
dialog_title='^Choose contacts for the radio$'

# 111,001 records: 70,000 of Germany, 30,000 of Austria, 10,501 of the Netherlands (3,000 in
# Utrecht, the others in Zeeland), and the first 500 German IDs once more under Deutschland (code
# GER, but another name), the Dutch between the Austrians. Names outside ASCII.
mkdir -p "$work/data" "$work/expected" "$work/expected2" "$work/expected3"
awk 'BEGIN {
  print "8000000"
  for (i = 0; i < 70000; i++) printf "%d,DL%dAB,J\303\274rgen M\303\274ller,Mainz,Rheinland-Pfalz,,Germany\n", 2600000 + i, i % 10
  for (i = 0; i < 15000; i++) printf "%d,OE%dAB,Franz,Wien,Wien,,Austria\n", 2320000 + i, i % 10
  for (i = 0; i < 10501; i++) printf "%d,PA%dAB,Piet,Utrecht,%s,,Netherlands\n", 2040000 + i, i % 10, i < 3000 ? "Utrecht" : "Zeeland"
  for (i = 15000; i < 30000; i++) printf "%d,OE%dAB,Franz,Wien,Wien,,Austria\n", 2320000 + i, i % 10
  for (i = 0; i < 500; i++) printf "%d,DL%dAB,Hans,Bonn,,,Deutschland\n", 2600000 + i, i % 10
}' >"$work/data/UserDb.bin"
cp "$work/data/UserDb.bin" "$work/expected/UserDb.bin"
cp "$work/data/UserDb.bin" "$work/expected2/UserDb.bin"
cp "$work/data/UserDb.bin" "$work/expected3/UserDb.bin"
cp "$sample" "$work/data/Small.bin"
cp "$sample" "$work/expected/Small.bin"

# The stored choice: Austria and Germany, one contact per ID. Ascii is stored as text, a kind the
# read passes over: the box stays unticked, and the dialog writes it back as a number.
if ((on_wine)); then
  start_x_server
  wine_prefix
  reg() { "$wine" reg "$@" >/dev/null 2>&1 </dev/null; }
  key_path='HKCU\Software\TYT\ContactChoice'
  reg add "$key_path" /v Countries /t REG_MULTI_SZ /d 'Austria\0Germany' /f ||
    fail "cannot store the choice"
  reg add "$key_path" /v Mode /t REG_SZ /d countries /f
  reg add "$key_path" /v Ascii /t REG_SZ /d 0 /f
  reg add "$key_path" /v Dedupe /t REG_DWORD /d 1 /f
  run_convert() { "$wine" "$(winpath "$convert")" "$@" >/dev/null 2>&1 </dev/null; }
  native_path() { winpath "$1"; }
  mkdir -p "$work/app"
  cp "$program" "$work/app/Veltrano.exe"
  start() {
    start_program "$work/data" 120 --quiet "$wine" "$(winpath "$work/app/Veltrano.exe")" "$@"
  }
else
  export XDG_CONFIG_HOME=$work/config
  mkdir -p "$XDG_CONFIG_HOME/veltrano"
  store=$XDG_CONFIG_HOME/veltrano/user.reg
  printf '%s\r\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\TYT\ContactChoice]' \
    '"Countries"=hex(7):41,75,73,74,72,69,61,00,47,65,72,6d,61,6e,79,00,00' \
    '"Mode"="countries"' '"Ascii"="0"' '"Dedupe"=dword:00000001' '' >"$store"
  run_convert() { "$convert" "$@" >/dev/null 2>&1; }
  native_path() { printf '%s' "$1"; }
  start() { start_program "$work/data" 30 "$program" "$@"; }
fi
# The stored rows hold 100,000 IDs, the radio's places. With Zeeland first, Germany is cut.
run_convert --country Austria,Germany --dedupe --fill "$(native_path "$work/expected/UserDb.bin")"
run_convert --country Netherlands/Zeeland,Austria,Germany --dedupe --fill \
  "$(native_path "$work/expected2/UserDb.bin")"
run_convert --country Germany,Netherlands/Zeeland,Austria --dedupe --fill \
  "$(native_path "$work/expected3/UserDb.bin")"
run_convert "$(native_path "$work/expected/Small.bin")"
expected=$work/expected/contacts_users_100000.csv
expected2=$work/expected2/contacts_users_100000.csv
[[ -s $expected && -s $expected2 ]] || fail "the command line wrote no contacts_users_100000.csv"
cmp -s "$expected" "$expected2" && fail "the two orders give the same file: the test tells nothing"

# The path field (clicked: the X window is the client area) and Tab, then space on Transform.
press_transform() {
  xdotool windowfocus --sync "$win"
  xdotool mousemove --window "$win" 200 34 click 1
  key Tab space
}
files() { ls "$work/data" | tr '\n' ' '; }

# The database as the program's argument: it stands in the path field, so Transform takes it.
start "$(native_path "$work/data/UserDb.bin")"
press_transform
dialog=$(wait_window "$dialog_title" 60) || fail "the dialog did not open for 111,001 records"
xdotool windowfocus --sync "$dialog"
sleep 0.5
# The filter has the focus: Enter goes on to the list, where Enter writes.
key Return Return
output=$work/data/contacts_users_100000.csv
wait_for "the contacts file of the stored choice" test -s "$output"
wait_for "the dialog to close" gone "$dialog_title"
wait_for "the whole file" cmp -s "$output" "$expected"
rm "$output"

# A region found by the filter: Enter goes on to its country's row, Right opens it, Down reaches
# the region and Space ticks it; it goes last in "Most wanted first", where Tab leads, End takes
# it and Alt+U (Up) moves it first twice. Enter writes.
press_transform
dialog=$(wait_window "$dialog_title" 60) || fail "the dialog did not open the second time"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool type --delay 20 Zeeland
key Return Right Down space Tab End
# The button clicks a moment after its key, as a click shows.
key alt+u
sleep 0.5
key alt+u
sleep 0.5
if [[ -n ${SCREENSHOT:-} ]]; then
  xwd -id "$dialog" -frame -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SCREENSHOT" ||
    fail "no screenshot"
fi
key Return
wait_for "the contacts file of the region first" test -s "$output"
wait_for "the dialog to close" gone "$dialog_title"
wait_for "the whole file of the region first" cmp -s "$output" "$expected2"
rm "$output"

# The order comes back after a restart: Enter writes the same again.
key alt+F4
ended_with 0
start "$(native_path "$work/data/UserDb.bin")"
press_transform
dialog=$(wait_window "$dialog_title" 60) || fail "the dialog did not open after the restart"
xdotool windowfocus --sync "$dialog"
sleep 0.5
key Return Return
wait_for "the contacts file after the restart" test -s "$output"
wait_for "the dialog to close" gone "$dialog_title"
wait_for "the same file after the restart" cmp -s "$output" "$expected2"
rm "$output"

# Dragged with the mouse: Germany, the last of "Most wanted first", dropped on its first row
# takes its place. Wine's drag and drop does not take xdotool's pointer, so only on Linux.
if ((!on_wine)); then
  press_transform
  dialog=$(wait_window "$dialog_title" 60) || fail "the dialog did not open for the drag"
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  # The list's rows, 14 pixels apart from 86 down in the dialog of 640 x 480 (the layout's
  # fonts): the third row's middle, then the first's.
  xdotool mousemove --window "$dialog" 480 115 mousedown 1
  for y in 112 108 104 100 96 92 88 86; do
    xdotool mousemove --window "$dialog" 480 "$y"
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
  key Return
  wait_for "the contacts file of the row dragged first" test -s "$output"
  wait_for "the dialog to close" gone "$dialog_title"
  wait_for "the whole file of the row dragged first" cmp -s "$output" "$work/expected3/contacts_users_100000.csv"
  order='Germany Netherlands/Zeeland Austria'
else
  order='Netherlands/Zeeland Austria Germany'
fi
before=$(files)

# Escape: nothing written.
press_transform
dialog=$(wait_window "$dialog_title" 60) || fail "the dialog did not open for Escape"
xdotool windowfocus --sync "$dialog"
sleep 0.5
key Escape
wait_for "the dialog to close after Escape" gone "$dialog_title"
sleep 1
[[ $(files) == "$before" ]] || fail "Escape wrote something: $(files), before: $before"

# A database that fits: no dialog, the plain run.
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 200 34 click 1
key ctrl+a
xdotool type --delay 10 "$(native_path "$work/data/Small.bin")"
key Tab space
wait_for "the contacts file of the small database" test -s "$work/data/contacts_users_13.csv"
gone "$dialog_title" || fail "the dialog opened for a database that fits"
cmp "$work/data/contacts_users_13.csv" "$work/expected/contacts_users_13.csv" ||
  fail "the small database's contacts file differs"

key alt+F4
ended_with 0

# The store holds the choice as the dialog wrote it: the rows in their last order, Ascii now a
# number, Fill on.
if ((on_wine)); then
  # One reading per value, shown as read. A reg.exe that could not start (Wine on a loaded machine
  # now and then) prints nothing: it is asked again, while a value that is there but wrong fails.
  query() {
    local out="" try
    for try in 1 2 3; do
      out=$("$wine" reg query "$key_path" /v "$1" 2>/dev/null </dev/null | tr -d '\r' | grep -F "$1" || true)
      [[ -n $out ]] && break
      sleep 1
    done
    printf '%s' "$out"
  }
  expect_value() {
    local got
    got=$(query "$1")
    [[ $got == $2 ]] || fail "$1 not stored as $2: ${got:-nothing}"
  }
  # A pattern: \\ is the backslash that reg prints between the strings.
  expect_value Countries '*REG_MULTI_SZ*Netherlands/Zeeland\\0Austria\\0Germany'
  expect_value Mode '*REG_SZ*countries'
  expect_value Ascii '*REG_DWORD*0x0'
  expect_value Dedupe '*REG_DWORD*0x1'
  expect_value Fill '*REG_DWORD*0x1'
else
  # shellcheck disable=SC2086 # the order's names, one word each
  countries=$(printf '%s\0' $order | od -An -tx1 -v | tr -s ' \n' ',,')
  countries="\"Countries\"=hex(7):${countries#,}00"
  # The store breaks long lines as regedit does: joined again first.
  joined=$(sed -e :a -e '/\\\r$/N; s/\\\r\n *//; ta' "$store")
  for value in "$countries" '"Mode"="countries"' '"Ascii"=dword:00000000' \
    '"Dedupe"=dword:00000001' '"Fill"=dword:00000001'; do
    grep -qF "$value" <<<"$joined" || fail "$value not stored: $(cat "$store")"
  done
fi
echo "contact choice e2e passed"
