#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program end to end in a real X server: first start on an empty store, pick the sample
# through the open dialog, Transform, move the window, close it; then the next start must stand
# where the window was left and hold the remembered folder in its path field; a start with a file
# on its command line must hold that file instead.
# Runs inside tests/support/with_x_server.sh, which gives it an X server of its own.
# Usage: e2e_window.sh VELTRANO X11_CLOSE_WINDOW VELTRANO_CONVERT SAMPLE
set -euo pipefail
veltrano=$(realpath "$1") closer=$(realpath "$2") convert=$(realpath "$3") sample=$(realpath "$4")

source "$(dirname "$0")/../support/e2e.sh"

export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
sample_folders "$sample"
"$convert" "$work/expected/UserDb.bin" >/dev/null
store=$XDG_CONFIG_HOME/veltrano/user.reg

window_at() { [[ $(xdotool getwindowgeometry "$win") == *"Position: $1,$2 "* ]]; }
# Usage: start FOLDER [ARGUMENT...]
start() {
  local folder=$1
  shift
  start_program "$folder" 20 "$veltrano" "$@"
  xdotool windowfocus --sync "$win"
}
click_transform() { xdotool mousemove --window "$win" 53 68 click 1; }
close_window() {
  "$closer" "$win"
  ended_with 0
}

# First start: nothing stored, the window at its designed place.
start "$work/data"
wait_for "the designed position" window_at 286 242
xdotool key F4
dialog=$(window 'Laden der USERDB\.BIN') || fail "the open dialog did not appear"
xdotool windowfocus --sync "$dialog"
# The typed name has no extension: the dialog completes it to the sample's own name. A first
# Return may only take the name completer's suggestion.
xdotool type --delay 20 userdb
for _ in 1 2 3; do
  gone '^Laden der USERDB\.BIN$' && break
  xdotool key Return
  sleep 0.3
done
gone '^Laden der USERDB\.BIN$' || fail "the open dialog did not close"
xdotool windowfocus --sync "$win"
click_transform
output=$work/data/contacts_users_13.csv
wait_for "the contacts file" test -s "$output"
cmp "$output" "$work/expected/contacts_users_13.csv" || fail "the contacts file differs"
xdotool windowmove --sync "$win" 100 80
wait_for "the moved window" window_at 100 80
close_window

grep -qF "\"Path\"=\"$work/data/\"" "$store" || fail "Path not stored: $(cat "$store")"
for value in '"Maximized"="0"' '"Left"=dword:00000064' '"Top"=dword:00000050' \
             '"Right"=dword:0000025b' '"Bottom"=dword:00000187' '"Saved"="1"'; do
  grep -qF "$value" "$store" || fail "$value not stored: $(cat "$store")"
done

# Next start, in a folder without the sample: the window where it was left, and the path field
# holding the remembered folder, so that the bare name completes it to the sample.
rm "$output"
start "$work/elsewhere"
wait_for "the stored position" window_at 100 80
xdotool mousemove --window "$win" 200 34 click 1
xdotool key End
xdotool type --delay 20 UserDb.bin
click_transform
wait_for "the contacts file of the second start" test -s "$output"
close_window

# A start with a file on its command line, relative to the working folder, behind one of Qt's own
# options: Transform at once writes beside that file, so the path field held it; the folder then
# remembered is absolute, for starts in any other folder.
named="$work/Jürgen Ελένη"
mkdir "$named"
cp "$sample" "$named/User Db.bin"
start "$work/elsewhere" -style Fusion "../Jürgen Ελένη/User Db.bin"
click_transform
wait_for "the contacts file beside the named file" test -s "$named/contacts_users_13.csv"
cmp "$named/contacts_users_13.csv" "$work/expected/contacts_users_13.csv" ||
  fail "the contacts file beside the named file differs"
close_window
grep -qF "\"Path\"=\"$named/\"" "$store" || fail "the named file's folder not stored: $(cat "$store")"
echo "e2e passed"
