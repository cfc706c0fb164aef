#!/usr/bin/env bash
# Cross-builds the engine, the settings store, the platform layer and veltrano-convert.exe for
# 64-bit Windows with MinGW-w64 and runs their test suites under Wine, in a Wine prefix of its own
# that lives only as long as this run. The window is not built: Debian has no Qt for Windows.
# Environment: BUILD_DIR (default build-win), JOBS (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build test windows

build=${BUILD_DIR:-build-win}
jobs=${JOBS:-$(nproc)}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELTRANO_WERROR=ON -DVELTRANO_BUILD_GUI=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" -j"$jobs"

# A fresh prefix per run: no registry or files of an earlier run (or of the user) take part.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-wine.XXXXXX")
export WINEPREFIX
export WINEDEBUG=-all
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

# A test that hangs in Wine must not hold up the whole run.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
