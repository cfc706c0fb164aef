#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the window's Transform against veltrano-convert on the ten-fold database (bench/gui_run),
# on a real X server with a window manager (Xvfb and openbox) and on the offscreen platform side
# by side in one run: ROUNDS rounds, each running every GUI_RUN on both platforms in turn (the
# order rotating), every benchmark repeated REPEATS times in an order Google Benchmark shuffles.
# Prints the medians over all repetitions and the window's time over the command line's: of the
# medians, and of pairs of runs one right after the other (BM_WindowOverCommandLine), which met
# the same load.
#
#   bash bench/gui_run.sh [-n ROUNDS] [-r REPEATS] [-p CPUS] [GUI_RUN...]
#
# GUI_RUN: gui_run programs to compare (default: build/bench/bin/gui_run, configured in Release
# and built when missing); each finds its own veltrano-convert. -p runs everything, the X server
# included, on those CPUs only (taskset -c; "0,1" stands for a 2-core machine such as CI's).
# The input and the contacts files go to a temporary folder in TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
repeats=3
cpus=
while getopts "n:r:p:" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    r) repeats=$OPTARG ;;
    p) cpus=$OPTARG ;;
    *) echo "usage: $0 [-n ROUNDS] [-r REPEATS] [-p CPUS] [GUI_RUN...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if (($# == 0)); then
  if [[ ! -x build/bench/bin/gui_run || ! -x build/bench/bin/x11_frame ]]; then
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVELTRANO_BUILD_BENCH=ON >/dev/null
    cmake --build build/bench --target gui_run x11_frame -j4 >/dev/null
  fi
  set -- build/bench/bin/gui_run
fi
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
probe=$(dirname "${programs[0]}")/x11_frame
[[ -x $probe ]] || cmake --build "$(dirname "$(dirname "${programs[0]}")")" --target x11_frame \
  -j4 >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The rounds, on the X server that with_x_server.sh starts (DISPLAY and QT_QPA_PLATFORM=xcb set).
rounds_on_x() {
  local round k p platform
  for ((round = 0; round < rounds; round++)); do
    for ((k = 0; k < 2 * ${#programs[@]}; k++)); do
      p=$(((round + k) % (2 * ${#programs[@]})))
      platform=$([[ $((p % 2)) == 0 ]] && echo xcb || echo offscreen)
      QT_QPA_PLATFORM=$platform "${programs[$((p / 2))]}" \
        --benchmark_repetitions="$repeats" --benchmark_enable_random_interleaving=true \
        --benchmark_format=json --benchmark_out_format=json \
        --benchmark_out="$out/$round.$((p / 2)).$platform.json" >/dev/null 2>"$out/stderr"
    done
  done
}
export -f rounds_on_x
# Not "work": with_x_server.sh has a folder of its own by that name.
export rounds repeats out
export PROGRAMS_LIST="${programs[*]}"

run=(bash tests/support/with_x_server.sh --window-manager "$probe" bash -c \
  'programs=($PROGRAMS_LIST); rounds_on_x')
[[ -n $cpus ]] && run=(taskset -c "$cpus" "${run[@]}")
echo "rounds: $rounds of $repeats repetitions each, cpus: ${cpus:-all}, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"${run[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out" "${programs[@]}" <<'EOF'
import glob, json, statistics, sys
out, programs = sys.argv[1], sys.argv[2:]
for index, program in enumerate(programs):
    print(f"\n{program}")
    for platform in ("xcb", "offscreen"):
        times, ratios = {}, []
        for path in sorted(glob.glob(f"{out}/*.{index}.{platform}.json")):
            for b in json.load(open(path))["benchmarks"]:
                if b.get("run_type") != "iteration" or b.get("error_occurred"):
                    continue
                name = b["run_name"].split("/")[0][3:]
                if "ratio" in b:
                    ratios.append(b["ratio"])
                    continue
                scale = {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
                times.setdefault(name, []).append(b["real_time"] * scale)
        order = ["WindowTransform", "CommandLine", "RunOnly", "ProgressSteps"]
        median = {name: statistics.median(times[name]) for name in order if name in times}
        print(f"  {platform:9} " + "  ".join(f"{name} {ms:.1f} ms" for name, ms in median.items()))
        if {"WindowTransform", "CommandLine", "RunOnly"} <= median.keys():
            print(f"  {'':9} window / command line "
                  f"{median['WindowTransform'] / median['CommandLine']:.2f} (medians of each), "
                  f"window / run alone {median['WindowTransform'] / median['RunOnly']:.2f}")
        if ratios:
            print(f"  {'':9} window / command line, run in pairs: median "
                  f"{statistics.median(ratios):.2f} ({len(ratios)} repetitions, "
                  f"{min(ratios):.2f} to {max(ratios):.2f})")
print("\ngoal: the window's run at most 1.2 times the command line's")
EOF
