#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the whole program for 64-bit Windows with MinGW-w64 (the engine, the settings store
# on the registry, the platform layer, veltrano-convert.exe, and with Qt for Windows the window,
# the exception reporter and Veltrano.exe) and runs their test suites under Wine, in a Wine prefix
# of its own that lives only as long as this run: the window's and the reporter's on Qt's
# offscreen platform, the end-to-end runs of Veltrano.exe on Xvfb, and the release zip.
# Qt for Windows comes from scripts/build-qt-windows.sh, which builds it once into its cache.
# Environment: BUILD_DIR (default build-win), JOBS (default: the number of processors),
# VELTRANO_WINDOWS_GUI=0 to leave out everything that needs Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
gui=${VELTRANO_WINDOWS_GUI:-1}
if [[ $gui == 1 ]]; then
  bash scripts/deps.sh build test windows gui qtwindows
else
  bash scripts/deps.sh build test windows
fi

build=${BUILD_DIR:-build-win}
jobs=${JOBS:-$(nproc)}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# A fresh prefix per run: no registry or files of an earlier run (or of the user) take part. The
# build uses it too: it stamps the programs with a tool of its own that runs under Wine.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-wine.XXXXXX")
export WINEPREFIX
export WINEDEBUG=-all
# Wine may report an English system under LANG=C: the tests expect the program's own texts.
export VELTRANO_LANGUAGE=C
# Without a display Wine must not try to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One server for the whole run, started before the prefix is created: the system processes that
# creating it starts (services, explorer) stay up for all tests and hold no output pipe of ctest,
# which would otherwise wait for them to end.
"$wineserver" -p
echo "== creating the Wine prefix $WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1 </dev/null

options=(-DVELTRANO_BUILD_GUI=OFF)
if [[ $gui == 1 ]]; then
  qt=$(JOBS=$jobs bash scripts/build-qt-windows.sh | tail -n 1)
  options=(-DVELTRANO_BUILD_GUI=ON -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  # The Qt DLLs and the MinGW run-time they need, for the programs run from the build folder.
  runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  pthread=$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
  export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:${pthread//\//\\}"
fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELTRANO_WERROR=ON "${options[@]}" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" -j"$jobs"


# A test that hangs in Wine must not hold up the whole run. The end-to-end tests (Veltrano.exe on
# Xvfb, the release zip) make prefixes and X servers of their own.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
