#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under Wine with drive T: on a tmpfs of 64 KiB of its own, in a
# Wine prefix and a mount namespace of its own: Wine's server must run in the namespace to see
# the tmpfs. VELTRANO_SMALL_DISK names the drive for the program. That needs root: elsewhere it
# skips (exit 77), saying why, unless VELTRANO_REQUIRE_ROOT_TESTS=1 asks it to run.
# Usage: full_drive_windows.sh WINE PROGRAM [ARGUMENTS...]
set -euo pipefail
if ! unshare -m true 2>/dev/null; then
  why="needs root for a tmpfs of its own (running as uid $(id -u))"
  if [[ ${VELTRANO_REQUIRE_ROOT_TESTS:-} == 1 ]]; then
    echo "full_drive_windows: $why; VELTRANO_REQUIRE_ROOT_TESTS=1 wants it to run" >&2
    exit 1
  fi
  echo "full_drive_windows: skipped: $why" >&2
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-drive.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk"
export VELTRANO_WORK=$work VELTRANO_SMALL_DISK='T:'
# shellcheck disable=SC2016
unshare -m --propagation private bash -euo pipefail -c '
  wine=$1
  shift
  mount -t tmpfs -o size=64k veltrano-drive "$VELTRANO_WORK/disk"
  export WINEPREFIX=$VELTRANO_WORK/prefix
  mkdir -p "$WINEPREFIX"
  wineserver=$(dirname "$wine")/wineserver
  trap "\"$wineserver\" -k 2>/dev/null || true; \"$wineserver\" -w 2>/dev/null || true" EXIT
  "$wineserver" -p
  "$wine" wineboot --init >/dev/null 2>&1 </dev/null
  ln -s "$VELTRANO_WORK/disk" "$WINEPREFIX/dosdevices/t:"
  "$@"
' bash "$@"
