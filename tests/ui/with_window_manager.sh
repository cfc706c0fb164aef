#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, on a display that the server picks free) with
# Debian's openbox window manager on it, so that windows get a real frame and title bar as on a
# user's desktop. The command finds DISPLAY set and QT_QPA_PLATFORM=xcb; its exit code is this
# script's.
# Usage: with_window_manager.sh X11_FRAME COMMAND [ARGUMENT...]
set -euo pipefail
probe=$(realpath "$1")
shift

work=$(mktemp -d)
xvfb="" wm=""
cleanup() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a condition for up to ten seconds.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  echo "FAIL: timed out waiting for $what" >&2
  cat "$work"/*.log >&2 || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "the X server" test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display")

# Openbox with its packaged settings: no user's own configuration takes part.
mkdir -p "$work/wm-config" "$work/wm-cache"
XDG_CONFIG_HOME=$work/wm-config XDG_CACHE_HOME=$work/wm-cache \
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
wait_for "the window manager" "$probe" --wm

export QT_QPA_PLATFORM=xcb
code=0
"$@" || code=$?
exit "$code"
