#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs the whole test suite: engine, settings store, command line, window
# and exception reporter (offscreen), and the end-to-end runs of the program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build test gui
# The benchmarks are built too, so that they keep building; they are not run here.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_WERROR=ON \
  -DBUILD_TESTING=ON -DVELTRANO_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
