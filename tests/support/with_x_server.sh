#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on a display that the server itself picks free
# (-displayfd), so that any number of these run side by side without a lock and without a race
# for a display number. With --window-manager, Debian's openbox runs on it too, so that windows
# get a real frame and title bar as on a user's desktop. The command finds DISPLAY set and
# QT_QPA_PLATFORM=xcb; its exit code is this script's.
# Usage: with_x_server.sh [--screen WxHxD] [--window-manager X11_FRAME] COMMAND [ARGUMENT...]
#   X11_FRAME: the probe (tests/ui/x11_frame) that tells when the window manager runs.
set -euo pipefail
screen=1024x768x24 probe=""
while (($# > 0)); do
  case $1 in
    --screen) screen=$2; shift 2 ;;
    --window-manager) probe=$(realpath "$2"); shift 2 ;;
    *) break ;;
  esac
done
(($# > 0)) || { echo "usage: $0 [--screen WxHxD] [--window-manager X11_FRAME] COMMAND..." >&2; exit 2; }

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

# The server writes the display it took once it listens on it.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "the X server" test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display")

if [[ -n $probe ]]; then
  # Openbox with its packaged settings: no user's own configuration takes part.
  mkdir -p "$work/wm-config" "$work/wm-cache"
  XDG_CONFIG_HOME=$work/wm-config XDG_CACHE_HOME=$work/wm-cache \
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  wait_for "the window manager" "$probe" --wm
fi

export QT_QPA_PLATFORM=xcb
code=0
"$@" || code=$?
exit "$code"
