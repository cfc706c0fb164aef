#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the settings store's share of a start (bench/settings_start.cpp) on hostile settings
# files: 100 MB of empty lines, 100 MB of comment lines, an 80 MB value, and the same shapes just
# under the 16 MiB that the store reads at most. Each run starts from a fresh copy of the file,
# as a store may keep a file that it cannot read aside.
#
#   bash bench/settings_start.sh [-d FOLDER] PROGRAM...
#
# PROGRAM: settings_start builds to compare (e.g. <build>/bin/settings_start and one built from
# an older commit). Prints the wall time and the peak resident memory of each (/usr/bin/time,
# Debian package time).
set -eu  # no pipefail: yes ends on SIGPIPE by design
folder=${TMPDIR:-/tmp}
if [[ ${1:-} == -d ]]; then
  folder=$2
  shift 2
fi
(($# > 0)) || {
  echo "usage: $0 [-d FOLDER] PROGRAM..." >&2
  exit 2
}
work=$(mktemp -d "$folder/settings-start-XXXXXX")
trap 'rm -rf "$work"' EXIT

head_text=$'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\TYT\\DefaultUserbinPath]\r\n"Path"="C:\\\\Data\\\\"\r\n\r\n[HKEY_CURRENT_USER\\Software\\TYT\\FormPosAndSize]\r\n"Left"=dword:00000064\r\n"Top"=dword:00000050\r\n"Right"=dword:000002be\r\n"Bottom"=dword:000001f9\r\n"Saved"="1"\r\n'

# make NAME BYTES KIND: the head above, then BYTES of KIND (empty, comments, value).
make() {
  local file=$work/$1 bytes=$2
  {
    printf '%s' "$head_text"
    case $3 in
      empty) yes $'\r' | head -c "$bytes" ;;
      comments) yes '; kept by hand: a comment line as long as a sentence is' | head -c "$bytes" ;;
      value)
        printf '"Long"="'
        head -c "$bytes" /dev/zero | tr '\0' 'a'
        printf '"\r\n'
        ;;
    esac
  } >"$file"
}

make empty-100MB 100000000 empty
make comments-100MB 100000000 comments
make value-80MB 80000000 value
make empty-16MiB $((16 * 1024 * 1024 - 300)) empty
make comments-16MiB $((16 * 1024 * 1024 - 300)) comments
make value-16MiB $((16 * 1024 * 1024 - 320)) value

printf '%-18s %-40s %10s %12s  %s\n' file program seconds "peak KiB" result
for name in empty-100MB comments-100MB value-80MB empty-16MiB comments-16MiB value-16MiB; do
  for program in "$@"; do
    rm -rf "$work/run" && mkdir "$work/run"
    cp "$work/$name" "$work/run/user.reg"
    result=$(/usr/bin/time -o "$work/time" -f '%e %M' "$program" "$work/run/user.reg" 2>/dev/null)
    read -r seconds peak <"$work/time"
    printf '%-18s %-40s %10s %12s  %s\n' "$name" "$program" "$seconds" "$peak" "${result:0:60}"
  done
done
