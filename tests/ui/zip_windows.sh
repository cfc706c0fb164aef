#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release zip as a Windows user meets it: made with CPack, unpacked into a brand-new Wine
# prefix that holds nothing else (no Qt, no MinGW run-time on the path), the window started from
# the unpacked folder on an X server of its own, one Transform, the window closed; then
# veltrano-convert.exe from the same folder.
# Usage: zip_windows.sh BUILD_DIR SAMPLE
set -euo pipefail
build=$(realpath "$1") sample=$(realpath "$2")

source "$(dirname "$0")/../support/e2e.sh"
wait_seconds=30
# The unpacked folder alone: no Qt and no MinGW run-time from the build machine.
unset WINEPATH

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
zip=$work/package/Veltrano-1.0.0.0-win64.zip
[[ -f $zip ]] || fail "no Veltrano-1.0.0.0-win64.zip: $(ls "$work/package")"
listing=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
expected="Veltrano-1.0.0.0-win64/COPYING
Veltrano-1.0.0.0-win64/Qt6Core.dll
Veltrano-1.0.0.0-win64/Qt6Gui.dll
Veltrano-1.0.0.0-win64/Qt6Widgets.dll
Veltrano-1.0.0.0-win64/README.txt
Veltrano-1.0.0.0-win64/Veltrano.exe
Veltrano-1.0.0.0-win64/libgcc_s_seh-1.dll
Veltrano-1.0.0.0-win64/libstdc++-6.dll
Veltrano-1.0.0.0-win64/libwinpthread-1.dll
Veltrano-1.0.0.0-win64/licenses/CLI11.txt
Veltrano-1.0.0.0-win64/licenses/GCC-runtime.txt
Veltrano-1.0.0.0-win64/licenses/LGPL-3.txt
Veltrano-1.0.0.0-win64/licenses/MinGW-w64.txt
Veltrano-1.0.0.0-win64/licenses/Qt-translations.txt
Veltrano-1.0.0.0-win64/licenses/Qt.txt
Veltrano-1.0.0.0-win64/licenses/README.txt
Veltrano-1.0.0.0-win64/licenses/zlib.txt
Veltrano-1.0.0.0-win64/platforms/qwindows.dll
Veltrano-1.0.0.0-win64/styles/qwindowsvistastyle.dll
Veltrano-1.0.0.0-win64/translations/qt_sv.qm
Veltrano-1.0.0.0-win64/translations/qtbase_cs.qm
Veltrano-1.0.0.0-win64/translations/qtbase_de.qm
Veltrano-1.0.0.0-win64/translations/qtbase_en.qm
Veltrano-1.0.0.0-win64/translations/qtbase_es.qm
Veltrano-1.0.0.0-win64/translations/qtbase_fr.qm
Veltrano-1.0.0.0-win64/translations/qtbase_it.qm
Veltrano-1.0.0.0-win64/translations/qtbase_nl.qm
Veltrano-1.0.0.0-win64/translations/qtbase_pl.qm
Veltrano-1.0.0.0-win64/translations/qtbase_pt_BR.qm
Veltrano-1.0.0.0-win64/veltrano-convert.exe"
[[ $listing == "$expected" ]] || fail "the zip holds: $listing"
# Text for Windows' editors (every line ends in CR LF), each saying what it is there for.
while IFS='|' read -r text words; do
  unzip -p "$zip" "Veltrano-1.0.0.0-win64/$text" >"$work/text"
  lines=$(wc -l <"$work/text")
  ((lines > 10)) && [[ $(grep -c $'\r$' "$work/text") == "$lines" ]] ||
    fail "$text has lines without CR LF"
  grep -qF "$words" "$work/text" || fail "$text does not say '$words'"
done <<'EOF'
README.txt|Veltrano 1.0.0.0 for Windows
COPYING|Version 3, 29 June 2007
licenses/README.txt|apt-get source qt6-base=6.4.2+dfsg
licenses/LGPL-3.txt|GNU LESSER GENERAL PUBLIC LICENSE
licenses/Qt.txt|License: LGPL-3 or GPL-2
licenses/GCC-runtime.txt|GCC RUNTIME LIBRARY EXCEPTION
licenses/MinGW-w64.txt|Files: mingw-w64-libraries/winpthreads/*
EOF
echo "zip: $(stat -c %s "$zip") bytes"

start_x_server
wine_prefix
program_files=$WINEPREFIX/drive_c/Veltrano
mkdir -p "$program_files" "$WINEPREFIX/drive_c/Radio"
unzip -q "$zip" -d "$program_files"
cp "$sample" "$WINEPREFIX/drive_c/Radio/UserDb.bin"

start_program "$program_files/Veltrano-1.0.0.0-win64" 120 --quiet \
  "$wine" 'C:\Veltrano\Veltrano-1.0.0.0-win64\Veltrano.exe'
xdotool windowfocus --sync "$win"
sleep 1
xdotool type --delay 10 'C:\Radio\UserDb.bin'
key Tab space
output=$WINEPREFIX/drive_c/Radio/contacts_users_13.csv
wait_for "the contacts file of the unpacked program" test -s "$output"
key alt+F4
ended_with 0

mv "$output" "$work/window.csv"
"$wine" 'C:\Veltrano\Veltrano-1.0.0.0-win64\veltrano-convert.exe' 'C:\Radio\UserDb.bin' \
  >/dev/null 2>&1 </dev/null || fail "the unpacked veltrano-convert.exe failed"
cmp "$output" "$work/window.csv" || fail "the window and the command line disagree"
echo "windows zip passed"
