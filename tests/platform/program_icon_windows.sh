#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon in Windows program files, read as Explorer reads it: the first icon group
# among the file's resources, with a picture of every size from 16 to 256 pixels.
# Usage: program_icon_windows.sh PROGRAM.exe...
set -euo pipefail
icon=$(mktemp)
trap 'rm -f "$icon"' EXIT
for program in "$@"; do
  # Explorer takes the group that sorts first: names before numbers, numbers from the smallest.
  groups=$(wrestool --list --type=14 "$program" | sed -nE 's/.*--name=([^ ]+).*/\1/p')
  [[ -n $groups ]] || { echo "$program has no icon" >&2; exit 1; }
  first=$(sed -n 1p <<<"$groups")
  [[ $first == 1 ]] || { echo "$program: the first icon group is '$first', not 1" >&2; exit 1; }
  # icotool reads an icon from a file only: it seeks.
  wrestool --extract --type=14 --name=1 "$program" >"$icon"
  sizes=$(icotool --list "$icon" |
    sed -nE 's/.*--width=([0-9]+) --height=([0-9]+).*/\1x\2/p' | sort -n | paste -sd ' ')
  expected="16x16 32x32 48x48 64x64 128x128 256x256"
  [[ $sizes == "$expected" ]] || { echo "$program: the icon holds '$sizes', not '$expected'" >&2; exit 1; }
  echo "$program: $sizes"
done
