#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds veltrano-convert and converts the project's sample database samples/UserDb.bin; the run's
# log goes to the terminal and the contacts file lands beside the sample.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build/sample -DCMAKE_BUILD_TYPE=Release -DVELTRANO_BUILD_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build/sample --target veltrano-convert -j"$(nproc)" >/dev/null
build/sample/bin/veltrano-convert samples/UserDb.bin
