#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh build fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRANO_BUILD_FUZZ=ON -DVELTRANO_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz --target transform_fuzzer -j"$(nproc)"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# The findings land in a temporary folder, so the committed seeds stay as they are.
(cd "$corpus" && "$OLDPWD/build/fuzz/bin/transform_fuzzer" -max_total_time="$seconds" \
  -max_len=4096 -print_final_stats=1 "$corpus" "$OLDPWD/fuzz/corpus")
