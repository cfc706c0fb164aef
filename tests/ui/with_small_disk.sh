#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with VELTRANO_SMALL_DISK naming a tmpfs of 64 KiB of its own, mounted in a mount
# namespace of its own so that nothing outside sees it. That needs root: elsewhere it skips
# (exit 77), saying why, unless VELTRANO_REQUIRE_ROOT_TESTS=1 asks it to run.
# Usage: with_small_disk.sh <command> [arguments...]
set -euo pipefail
disk=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-disk.XXXXXX")
trap 'rmdir "$disk" 2>/dev/null || true' EXIT
if ! unshare -m true 2>/dev/null; then
  why="needs root for a tmpfs of its own (running as uid $(id -u))"
  if [[ ${VELTRANO_REQUIRE_ROOT_TESTS:-} == 1 ]]; then
    echo "with_small_disk: $why; VELTRANO_REQUIRE_ROOT_TESTS=1 wants it to run" >&2
    exit 1
  fi
  echo "with_small_disk: skipped: $why" >&2
  exit 77
fi
export VELTRANO_SMALL_DISK=$disk
# shellcheck disable=SC2016
unshare -m --propagation private sh -c \
  'mount -t tmpfs -o size=64k veltrano-disk "$VELTRANO_SMALL_DISK" && exec "$@"' sh "$@"
