#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a Wayland compositor of its own: Debian's weston with its headless back end,
# on a socket in a runtime folder of its own, so that any number of these run side by side. The
# command finds WAYLAND_DISPLAY and XDG_RUNTIME_DIR set, DISPLAY unset and QT_QPA_PLATFORM=wayland;
# its exit code is this script's. Without weston, or without Qt's Wayland platform plugin among
# the plugins in QT_PLUGINS (Debian's qt6-wayland), it says which is missing and ends with 77,
# which ctest counts as skipped.
# Usage: with_wayland_compositor.sh QT_PLUGINS COMMAND [ARGUMENT...]
set -euo pipefail
(($# > 1)) || { echo "usage: $0 QT_PLUGINS COMMAND..." >&2; exit 2; }
plugins=$1
shift

source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
# The compositor's log tells why it did not start.
fail_context() { cat "$work/weston.log" || true; }
skip() {
  echo "SKIP: $*"
  exit 77
}

command -v weston >/dev/null || skip "no weston to run a Wayland compositor (Debian package weston)"
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  skip "no Qt Wayland platform plugin in $plugins/platforms (Debian package qt6-wayland)"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test --no-config --idle-time=0 \
  --log="$work/weston.log" &
compositor=$!
at_exit "kill $compositor"
compositor_listens() {
  [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && return 0
  kill -0 "$compositor" 2>/dev/null || fail "the compositor ended"
  return 1
}
wait_for "the compositor" compositor_listens

export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
unset DISPLAY
code=0
"$@" || code=$?
exit "$code"
