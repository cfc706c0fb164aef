#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/build-qt-windows.sh waits while another run holds the lock of its Qt folder, rather
# than building into the same folder: here a Qt "built" by copying the stamp of the real one, so
# that the waiting run, once it has the lock, finds it up to date and builds nothing.
# Usage: qt_build_lock.sh SOURCE_DIR QT_DIR
set -euo pipefail
source_dir=$(realpath "$1") real_qt=$(realpath "$2")
source "$(dirname "$0")/../support/e2e.sh"

[[ -f $real_qt/veltrano-qt.stamp ]] || fail "no stamp in $real_qt"
qt=$work/cache/qt
mkdir -p "$qt"
cp "$real_qt/veltrano-qt.stamp" "$qt/"
touch "$work/hold"
flock "$qt.lock" bash -c "while [[ -e '$work/hold' ]]; do sleep 0.1; done" &
holder=$!
at_exit "kill $holder"
wait_for "the lock to be held" bash -c "! flock -n '$qt.lock' true"

VELTRANO_QT_WINDOWS=$qt bash "$source_dir/scripts/build-qt-windows.sh" >"$work/out" 2>"$work/err" &
run=$!
at_exit "kill $run"
wait_for "the run to wait" grep -q "another run is building Qt for Windows" "$work/err"
kill -0 "$run" 2>/dev/null || fail "the run did not wait for the lock: $(cat "$work/err")"
rm "$work/hold"
wait "$run" || fail "the run failed once it had the lock: $(cat "$work/err")"
[[ $(tail -n 1 "$work/out") == "$qt" ]] || fail "the run printed: $(cat "$work/out")"
grep -q "up to date" "$work/err" || fail "the run built Qt: $(cat "$work/err")"
echo "the Qt build lock holds"
