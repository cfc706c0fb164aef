#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs them for a bounded time in all: the download's
# checks a quarter of it (at most 30 s), the conversion the rest.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
download_seconds=$((seconds / 4 < 30 ? seconds / 4 : 30))
download_seconds=$((download_seconds > 0 ? download_seconds : 1))
transform_seconds=$((seconds - download_seconds > 0 ? seconds - download_seconds : 1))
bash scripts/deps.sh build fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRANO_BUILD_FUZZ=ON -DVELTRANO_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz --target transform_fuzzer download_checks_fuzzer -j"$(nproc)"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir "$corpus/transform" "$corpus/download"
# The findings land in a temporary folder, so the committed seeds stay as they are.
(cd "$corpus" && "$OLDPWD/build/fuzz/bin/transform_fuzzer" -max_total_time="$transform_seconds" \
  -max_len=4096 -print_final_stats=1 "$corpus/transform" "$OLDPWD/fuzz/corpus")
(cd "$corpus" && "$OLDPWD/build/fuzz/bin/download_checks_fuzzer" \
  -max_total_time="$download_seconds" -max_len=4096 -print_final_stats=1 "$corpus/download" \
  "$OLDPWD/fuzz/download_corpus")
