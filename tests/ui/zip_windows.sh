#!/usr/bin/env bash
# The release zip as a Windows user meets it: made with CPack, unpacked into a brand-new Wine
# prefix that holds nothing else (no Qt, no MinGW run-time on the path), the window started from
# the unpacked folder on an X server of its own, one Transform, the window closed; then
# veltrano-convert.exe from the same folder.
# Usage: zip_windows.sh BUILD_DIR SAMPLE
set -euo pipefail
build=$(realpath "$1") sample=$(realpath "$2")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

work=$(mktemp -d)
pid="" xvfb=""
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH WAYLAND_DISPLAY
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
winpath() { printf 'Z:%s' "${1//\//\\}"; }

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
zip=$work/package/Veltrano-1.0.0.0-win64.zip
[[ -f $zip ]] || fail "no Veltrano-1.0.0.0-win64.zip: $(ls "$work/package")"
listing=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
expected="Veltrano-1.0.0.0-win64/Qt6Core.dll
Veltrano-1.0.0.0-win64/Qt6Gui.dll
Veltrano-1.0.0.0-win64/Qt6Widgets.dll
Veltrano-1.0.0.0-win64/README.txt
Veltrano-1.0.0.0-win64/Veltrano.exe
Veltrano-1.0.0.0-win64/libgcc_s_seh-1.dll
Veltrano-1.0.0.0-win64/libstdc++-6.dll
Veltrano-1.0.0.0-win64/libwinpthread-1.dll
Veltrano-1.0.0.0-win64/platforms/qwindows.dll
Veltrano-1.0.0.0-win64/styles/qwindowsvistastyle.dll
Veltrano-1.0.0.0-win64/veltrano-convert.exe"
[[ $listing == "$expected" ]] || fail "the zip holds: $listing"
echo "zip: $(stat -c %s "$zip") bytes"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "the X server did not start"
export DISPLAY=:$(head -n1 "$work/display")
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
program_files=$WINEPREFIX/drive_c/Veltrano
mkdir -p "$program_files" "$WINEPREFIX/drive_c/Radio"
unzip -q "$zip" -d "$program_files"
cp "$sample" "$WINEPREFIX/drive_c/Radio/UserDb.bin"

(cd "$program_files/Veltrano-1.0.0.0-win64" && exec "$wine" 'C:\Veltrano\Veltrano-1.0.0.0-win64\Veltrano.exe' \
  >/dev/null 2>&1 </dev/null) &
pid=$!
win=$(timeout 120 xdotool search --sync --onlyvisible --name '^Transform UserDb\.bin for MD9600/MD2017 usage$' |
  head -n1) || true
[[ -n $win ]] || fail "the window of the unpacked program did not appear"
xdotool windowfocus --sync "$win"
sleep 1
xdotool type --delay 10 'C:\Radio\UserDb.bin'
xdotool key --clearmodifiers Tab space
output=$WINEPREFIX/drive_c/Radio/contacts_users_13.csv
for _ in $(seq 300); do [[ -s $output ]] && break; sleep 0.1; done
[[ -s $output ]] || fail "no contacts file from the unpacked program"
xdotool key --clearmodifiers alt+F4
code=0
wait "$pid" || code=$?
pid=""
[[ $code == 0 ]] || fail "the unpacked program ended with exit code $code"

mv "$output" "$work/window.csv"
"$wine" 'C:\Veltrano\Veltrano-1.0.0.0-win64\veltrano-convert.exe' 'C:\Radio\UserDb.bin' \
  >/dev/null 2>&1 </dev/null || fail "the unpacked veltrano-convert.exe failed"
cmp "$output" "$work/window.csv" || fail "the window and the command line disagree"
echo "windows zip passed"
