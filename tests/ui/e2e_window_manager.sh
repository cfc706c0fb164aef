#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program end to end under a window manager, which frames the window with a border and a
# title bar: the placement is the frame's and stays put from one start to the next, also after
# the user dragged the window by its title bar; a maximized window comes back with the frame it
# had before it was maximized; a placement off every monitor brings the title bar onto the
# screen; a stored size that no window can have shows the window at its designed place; Return
# on the focused Transform button runs the conversion.
# Runs inside tests/support/with_x_server.sh --window-manager, which provides the X server and
# the window manager.
# Usage: e2e_window_manager.sh VELTRANO X11_FRAME X11_CLOSE_WINDOW VELTRANO_CONVERT SAMPLE
set -euo pipefail
veltrano=$(realpath "$1") probe=$(realpath "$2") closer=$(realpath "$3") convert=$(realpath "$4")
sample=$(realpath "$5")

source "$(dirname "$0")/../support/e2e.sh"
# Where the window and its frame stood when a check failed.
fail_context() { [[ -z ${win:-} ]] || echo "frame and client: $("$probe" "$win" | tr '\n' ' ')"; }

export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/veltrano"
sample_folders "$sample"
"$convert" "$work/expected/UserDb.bin" >/dev/null
store=$XDG_CONFIG_HOME/veltrano/user.reg
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# The placement as stored: LEFT TOP RIGHT BOTTOM as numbers.
as_dword() { printf 'dword:%08x' $(($1 & 0xffffffff)); }
write_placement() {
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n'
    printf '"Maximized"="%s"\r\n' "$5"
    printf '"Left"=%s\r\n"Top"=%s\r\n' "$(as_dword "$1")" "$(as_dword "$2")"
    printf '"Right"=%s\r\n"Bottom"=%s\r\n' "$(as_dword "$3")" "$(as_dword "$4")"
    printf '"Saved"="1"\r\n'
  } >"$store"
}
stored_number() {
  local hex
  hex=$(grep -oE "^\"$1\"=dword:[0-9a-f]{8}" "$store" | cut -d: -f2) || fail "$1 not stored"
  local value=$((16#$hex))
  ((value >= 2 ** 31)) && value=$((value - 2 ** 32))
  echo "$value"
}
stored_placement() {
  echo "$(stored_number Left) $(stored_number Top) $(stored_number Right) $(stored_number Bottom)" \
    "$(grep -oE '^"Maximized"="[01]"' "$store" | cut -d'"' -f4)"
}
expect_stored() {
  local seen
  seen=$(stored_placement)
  [[ $seen == "$*" ]] || fail "stored placement '$seen', expected '$*'"
}

# The frame as the X server holds it: X Y WIDTH HEIGHT; client_area likewise.
frame() { "$probe" "$win" | sed -n 1p; }
client_area() { "$probe" "$win" | sed -n 2p; }
frame_is() { [[ $(frame) == "$*" ]]; }
framed() { [[ $(frame) != "$(client_area)" ]]; }

start() {
  start_program "$1" 20 "$veltrano"
  wait_for "the window manager's frame" framed
}
close_window() {
  "$closer" "$win"
  ended_with 0
}
# A point on the title bar: between the frame's top edge and the client area.
title_bar_point() {
  local fx fy fw fh cx cy cw ch
  read -r fx fy fw fh < <(frame)
  read -r cx cy cw ch < <(client_area)
  ((cy - fy >= 8)) || fail "no title bar above the client area: frame $fx $fy, client $cx $cy"
  echo "$((fx + fw / 3)) $(((fy + cy) / 2))"
}
double_click_title_bar() {
  local x y
  read -r x y < <(title_bar_point)
  xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 80 1
}
drag_title_bar() {
  local x y
  read -r x y < <(title_bar_point)
  xdotool mousemove --sync "$x" "$y" mousedown 1 sleep 0.2 \
    mousemove --sync "$((x + $1 / 2))" "$((y + $2 / 2))" sleep 0.2 \
    mousemove --sync "$((x + $1))" "$((y + $2))" sleep 0.2 mouseup 1
}

echo "== first start: the designed place and client size; the next start keeps them"
start "$work/data"
wait_for "the designed position" eval '[[ $(frame) == "286 242 "* ]]'
wait_for "the designed client size" eval '[[ $(client_area) == *" 503 311" ]]'
first=$(frame)
close_window
read -r fx fy fw fh <<<"$first"
expect_stored "$fx $fy $((fx + fw)) $((fy + fh)) 0"
start "$work/data"
wait_for "the frame of the first start" frame_is "$first"
close_window
expect_stored "$fx $fy $((fx + fw)) $((fy + fh)) 0"

echo "== three starts and closes in a row, the first with a drag by the title bar"
write_placement 100 80 702 505 0
start "$work/data"
wait_for "the stored frame" frame_is 100 80 602 425
drag_title_bar 40 30
wait_for "the dragged frame" frame_is 140 110 602 425
close_window
expect_stored 140 110 742 535 0
for cycle in 2 3 4; do
  start "$work/data"
  wait_for "the frame of the last close (start $cycle)" frame_is 140 110 602 425
  # Still there once the window manager and the program are done with the start.
  sleep 0.5
  frame_is 140 110 602 425 || fail "the frame moved after start $cycle: $(frame)"
  close_window
  expect_stored 140 110 742 535 0
done

echo "== maximize, close, start, un-maximize: the frame from before"
write_placement 97 20 705 520 0
start "$work/data"
wait_for "the stored frame" frame_is 97 20 608 500
double_click_title_bar
wait_for "the maximized window" eval '[[ $(frame) == *" $screen_width $screen_height" ]]'
close_window
expect_stored 97 20 705 520 1
start "$work/data"
wait_for "the window maximized again" eval '[[ $(frame) == *" $screen_width $screen_height" ]]'
double_click_title_bar
wait_for "the frame from before the maximize" frame_is 97 20 608 500
close_window
expect_stored 97 20 705 520 0

echo "== a placement off every monitor: the whole frame, title bar included, on the screen"
write_placement -900 -900 -300 -500 0
start "$work/data"
wait_for "the frame in the corner" frame_is 0 0 600 400
title_bar_point >/dev/null
close_window
expect_stored 0 0 600 400 0

echo "== a stored width of zero: the window shows at its designed place, and its close mends it"
write_placement 100 80 0 505 0
start "$work/data"
wait_for "the designed frame" frame_is "$first"
close_window
expect_stored "$fx $fy $((fx + fw)) $((fy + fh)) 0"

echo "== Return on the focused Transform button"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\TYT\\DefaultUserbinPath]\r\n"Path"="%s"\r\n' \
  "$work/data/" >"$store"
start "$work/elsewhere"
xdotool windowactivate --sync "$win"
xdotool mousemove --window "$win" 200 34 click 1
xdotool key End
xdotool type --delay 20 UserDb.bin
xdotool key Tab Return
output=$work/data/contacts_users_13.csv
wait_for "the contacts file" test -s "$output"
cmp "$output" "$work/expected/contacts_users_13.csv" || fail "the contacts file differs"
close_window
echo "e2e under a window manager passed"
