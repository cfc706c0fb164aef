#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times veltrano-convert against cp and cat of the same file, side by side in one run, on a
# database of today's size (UserDb.bin repeated ten times, about 340,000 lines) or larger, and
# measures the peak resident memory of each. The run with --ascii is timed beside them. Besides
# the medians of each, it prints the median of each round's ratio to the cp of that round.
#
#   bash bench/run_vs_cp.sh [-n ROUNDS] [-d FOLDER] [-x TIMES] [-c CONVERT] [BUILD_DIR]
#
# BUILD_DIR holds bin/veltrano-convert (default: build/bench, configured and built in Release
# when missing); -c times another veltrano-convert beside it (an earlier build, say). FOLDER is
# where the input and the outputs go (default: $TMPDIR or /tmp); a tmpfs folder such as
# /dev/shm takes the disk out of the comparison. TIMES is how often UserDb.bin is repeated
# (default 10; 1000 gives a file of 2.4 GB, removed again at the end like everything else).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=9
parent=${TMPDIR:-/tmp}
times=10
other=
while getopts "n:d:x:c:" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    d) parent=$OPTARG ;;
    x) times=$OPTARG ;;
    c) other=$(realpath "$OPTARG") ;;
    *) echo "usage: $0 [-n ROUNDS] [-d FOLDER] [-x TIMES] [-c CONVERT] [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-build/bench}
data=${VELTRANO_DATA_DIR:-../shared/data}

if [[ ! -f $data/UserDb.bin ]]; then
  echo "no $data/UserDb.bin (set VELTRANO_DATA_DIR)" >&2
  exit 1
fi
if [[ ! -x $build/bin/veltrano-convert ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELTRANO_BUILD_GUI=OFF \
    -DBUILD_TESTING=OFF -DVELTRANO_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target veltrano-convert -j2 >/dev/null
fi
convert=$(realpath "$build/bin/veltrano-convert")
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d "$parent/veltrano-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
for _ in $(seq "$times"); do cat "$data/UserDb.bin"; done >"$work/UserDb.bin"
input_bytes=$(stat -c %s "$work/UserDb.bin")
lines=$(wc -l <"$work/UserDb.bin")

# The programs timed, by name: each takes the input and writes its output beside it.
run() {
  case $1 in
    # The warning that the radio takes fewer contacts goes too.
    convert) "$convert" "$work/UserDb.bin" >/dev/null 2>&1 ;;
    ascii) "$convert" --ascii --output-dir "$work/ascii" "$work/UserDb.bin" >/dev/null 2>&1 ;;
    other) "$other" "$work/UserDb.bin" >/dev/null 2>&1 ;;
    cp) cp "$work/UserDb.bin" "$work/copy.bin" ;;
    # cat reads and writes through user space with a small buffer that it reuses.
    cat) cat "$work/UserDb.bin" >"$work/cat.bin" ;;
  esac
}
mkdir "$work/ascii"
programs=(convert ascii cp cat)
[[ -n $other ]] && programs+=(other)

# Microseconds of one run.
elapsed_us() {
  local start=$EPOCHREALTIME
  run "$1"
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One round of each first, so that all start with the input in the page cache and an earlier
# output to replace.
for which in "${programs[@]}"; do run "$which"; done

declare -A times_of
count=${#programs[@]}
for ((round = 0; round < rounds; round++)); do
  # Rotate the order so that none always runs right after another one's writes.
  for ((k = 0; k < count; k++)); do
    which=${programs[$(((round + k) % count))]}
    times_of[$which]+="$(elapsed_us "$which") "
  done
done

# Peak resident memory in KiB.
peak_kb() {
  case $1 in
    convert) /usr/bin/time -f %M "$convert" "$work/UserDb.bin" 2>&1 >/dev/null | tail -1 ;;
    ascii) /usr/bin/time -f %M "$convert" --ascii --output-dir "$work/ascii" "$work/UserDb.bin" \
      2>&1 >/dev/null | tail -1 ;;
    other) /usr/bin/time -f %M "$other" "$work/UserDb.bin" 2>&1 >/dev/null | tail -1 ;;
    cp) /usr/bin/time -f %M cp "$work/UserDb.bin" "$work/copy.bin" 2>&1 | tail -1 ;;
    cat) /usr/bin/time -f %M cat "$work/UserDb.bin" 2>&1 >"$work/cat.bin" | tail -1 ;;
  esac
}

fs=$(df -T "$work" | awk 'NR == 2 {print $2}')
echo "input:   $lines lines, $input_bytes bytes ($times x UserDb.bin), in $work ($fs)"
echo "rounds:  $rounds"
cp_median=$(printf '%s\n' ${times_of[cp]} | median)
for which in "${programs[@]}"; do
  m=$(printf '%s\n' ${times_of[$which]} | median)
  k=$(peak_kb "$which")
  awk -v name="$which" -v m="$m" -v p="$cp_median" -v k="$k" -v b="$input_bytes" -v l="$lines" \
    'BEGIN {printf "%-8s median %7.1f ms  %5.2f x cp  %6.1f ns a line  peak %8d KiB = %.3f x the input\n",
            name, m / 1000, m / p, m * 1000 / l, k, k * 1024 / b}'
  echo "         (${times_of[$which]}us)"
done
# The load of other programs moves whole rounds: the ratio of each round to the cp of the same
# round moves less than the medians of each.
read -r -a cp_times <<<"${times_of[cp]}"
for which in "${programs[@]}"; do
  [[ $which == cp ]] && continue
  read -r -a own_times <<<"${times_of[$which]}"
  r=$(for ((i = 0; i < rounds; i++)); do
    awk -v a="${own_times[i]}" -v c="${cp_times[i]}" 'BEGIN {printf "%.4f\n", a / c}'
  done | median)
  printf '%-8s %5.2f x cp, the median of the ratios of the rounds\n' "$which" "$r"
done
if [[ -n $other ]]; then
  read -r -a convert_times <<<"${times_of[convert]}"
  read -r -a other_times <<<"${times_of[other]}"
  r=$(for ((i = 0; i < rounds; i++)); do
    awk -v a="${convert_times[i]}" -v c="${other_times[i]}" 'BEGIN {printf "%.4f\n", a / c}'
  done | median)
  printf 'convert  %5.3f x other, the median of the ratios of the rounds\n' "$r"
fi
ascii_median=$(printf '%s\n' ${times_of[ascii]} | median)
convert_median=$(printf '%s\n' ${times_of[convert]} | median)
awk -v a="$ascii_median" -v c="$convert_median" \
  'BEGIN {printf "--ascii / plain: %.2f (goal: at most 3)\n", a / c}'
echo "goals: convert at most 2.5 x cp on a tmpfs, 3 x cp on ext4; peak at most 0.25 x the input"
echo "       (ten-fold file), under 64 MiB for any file"
