#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Veltrano.exe's placement under Wine on an X server with a window manager (openbox), as on a
# Linux desktop that runs the Windows build: the window manager frames Wine's windows and does
# their maximize and un-maximize.
# - Stored maximized with a normal rectangle: the window starts maximized; the close stores the
#   normal rectangle again, Maximized "1".
# - The same, un-maximized through the window manager (a double click on the title bar): the
#   window comes back where a start with that rectangle not maximized puts it, and the close
#   stores that rectangle, Maximized "0".
# Usage: e2e_windows_placement.sh VELTRANO_EXE
# Environment: WINEPATH must lead to the Qt DLLs and the MinGW run-time.
set -euo pipefail
program=$(realpath "$1")
[[ -n ${WINEPATH:-} ]] || { echo "FAIL: WINEPATH must lead to the Qt DLLs" >&2; exit 1; }

source "$(dirname "$0")/../support/e2e.sh"
fail_context() { [[ -z ${win:-} ]] || xdotool getwindowgeometry "$win" | tr '\n' ' '; }
wait_seconds=30
export VELTRANO_LANGUAGE=C

start_x_server
# Openbox with its packaged settings; it runs once it announces its desktops.
mkdir -p "$work/wm-config" "$work/wm-cache"
XDG_CONFIG_HOME=$work/wm-config XDG_CACHE_HOME=$work/wm-cache \
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
at_exit "kill $!"
wait_for "the window manager" eval 'xdotool get_num_desktops >/dev/null 2>&1'
wine_prefix
mkdir -p "$work/app"
cp "$program" "$work/app/Veltrano.exe"
read -r screen_width _ < <(xdotool getdisplaygeometry)

section='HKCU\Software\TYT\FormPosAndSize'
reg() { "$wine" reg "$@" >/dev/null 2>&1 </dev/null; }
# Stores the normal rectangle 100, 57, 700, 457 and MAXIMIZED (1 or 0).
store_placement() {
  reg add "$section" /v Maximized /d "$1" /f || fail "cannot store the placement"
  reg add "$section" /v Left /t REG_DWORD /d 100 /f
  reg add "$section" /v Top /t REG_DWORD /d 57 /f
  reg add "$section" /v Right /t REG_DWORD /d 700 /f
  reg add "$section" /v Bottom /t REG_DWORD /d 457 /f
  reg add "$section" /v Saved /d 1 /f
}
stored() {
  "$wine" reg query "$section" /v "$1" 2>/dev/null </dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
expect_stored() {
  local seen
  seen="$(($(stored Left))) $(($(stored Top))) $(($(stored Right))) $(($(stored Bottom)))"
  seen+=" $(stored Maximized)"
  [[ $seen == "$*" ]] || fail "stored placement '$seen', expected '$*'"
}
# The client area as the X server holds it: X,Y WIDTHxHEIGHT.
client() {
  xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p;
    s/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' | paste -sd' '
}
client_is() { [[ $(client) == "$1" ]]; }
maximized() { [[ $(client) == *" ${screen_width}x"* ]]; }
start() {
  start_program "$work/app" 120 --quiet "$wine" "$(winpath "$work/app/Veltrano.exe")"
}
close_window() {
  xdotool windowfocus --sync "$win"
  key alt+F4
  ended_with 0
}

echo "== the normal rectangle, not maximized"
store_placement 0
start
# Settled once it stays put for a second.
last="" normal=""
for _ in $(seq 60); do
  normal=$(client)
  [[ $normal == "$last" ]] && break
  last=$normal
  sleep 1
done
[[ $normal != *" ${screen_width}x"* ]] || fail "the window is maximized: $normal"
close_window
expect_stored "100 57 700 457 0"

echo "== stored maximized, closed so"
store_placement 1
start
wait_for "the maximized window" maximized
close_window
expect_stored "100 57 700 457 1"

echo "== stored maximized, un-maximized by the window manager"
start
wait_for "the maximized window" maximized
# The maximized frame stands at the screen's top, its title bar above the client area: 5 pixels
# down lies on it.
read -r _ top _ < <(client | sed 's/[, x]/ /g')
((top >= 10)) || fail "no title bar above the client area: $(client)"
xdotool windowfocus --sync "$win"
xdotool mousemove --sync "$((screen_width / 3))" 5 click --repeat 2 --delay 80 1
wait_for "the normal rectangle after the un-maximize" client_is "$normal"
close_window
expect_stored "100 57 700 457 0"
echo "windows placement e2e passed"
