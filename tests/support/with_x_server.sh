#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (start_x_server in e2e.sh: Xvfb on a display that it
# picks free, so that any number of these run side by side). With --window-manager, Debian's openbox runs on it too, so that windows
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

source "$(dirname "${BASH_SOURCE[0]}")/e2e.sh"
# The logs of the server and the window manager tell why either did not start.
fail_context() { cat "$work"/*.log || true; }

start_x_server "$screen"

if [[ -n $probe ]]; then
  # Openbox with its packaged settings: no user's own configuration takes part.
  mkdir -p "$work/wm-config" "$work/wm-cache"
  XDG_CONFIG_HOME=$work/wm-config XDG_CACHE_HOME=$work/wm-cache \
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  at_exit "kill $!"
  wait_for "the window manager" "$probe" --wm
fi

export QT_QPA_PLATFORM=xcb
code=0
"$@" || code=$?
exit "$code"
