#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in a Wine prefix of its own, made for this run and removed
# after it, so that building and packaging neither use nor change the user's ~/.wine (or the
# prefix a test suite set up). Making the prefix takes a few seconds.
# Usage: wine-own-prefix.sh WINE PROGRAM [ARGUMENT...]; exits with the program's status.
set -u
wine=$1
shift
server=$(dirname "$wine")/wineserver
prefix=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-stamp-wine.XXXXXX") || exit 1
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No Mono or Gecko installer and no desktop entries: nobody looks at this prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
# Made first on its own, so that Wine's notes on making it do not mix with the program's output.
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
"$wine" "$@" </dev/null
status=$?
"$server" -k 2>/dev/null
"$server" -w 2>/dev/null
# Debian's Wine keeps the server's socket folder for a prefix in $TMPDIR/wine-XXXXXX/, named by
# the prefix's device and inode; it would outlive the prefix.
server_dir=server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
for dir in "${TMPDIR:-/tmp}"/wine-*/"$server_dir" "/tmp/.wine-$(id -u)/$server_dir"; do
  [ -d "$dir" ] || continue
  rm -rf "$dir"
  rmdir "$(dirname "$dir")" 2>/dev/null
done
rm -rf "$prefix"
exit $status
