#!/usr/bin/env bash
# Times veltrano-convert against cp of the same file, side by side in one run, on the database
# of today's size (UserDb.bin repeated ten times, about 340,000 lines), and measures the peak
# resident memory of the conversion. The run with --ascii is timed beside them.
#
#   bash bench/run_vs_cp.sh [-n ROUNDS] [-d FOLDER] [BUILD_DIR]
#
# BUILD_DIR holds bin/veltrano-convert (default: build/bench, configured and built in Release
# when missing). FOLDER is where the input and both outputs go (default: $TMPDIR or /tmp); a
# tmpfs folder such as /dev/shm takes the disk out of the comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=9
parent=${TMPDIR:-/tmp}
while getopts "n:d:" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    d) parent=$OPTARG ;;
    *) echo "usage: $0 [-n ROUNDS] [-d FOLDER] [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-build/bench}
data=${VELTRANO_DATA_DIR:-../shared/data}

if [[ ! -f $data/UserDb.bin ]]; then
  echo "no $data/UserDb.bin (set VELTRANO_DATA_DIR)" >&2
  exit 1
fi
if [[ ! -x $build/bin/veltrano-convert || ! -x $build/bin/io_floor ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELTRANO_BUILD_GUI=OFF \
    -DBUILD_TESTING=OFF -DVELTRANO_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target veltrano-convert io_floor -j2 >/dev/null
fi
convert=$(realpath "$build/bin/veltrano-convert")
io_floor=$(realpath "$build/bin/io_floor")
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d "$parent/veltrano-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
for _ in $(seq 10); do cat "$data/UserDb.bin"; done >"$work/UserDb.bin"
mkdir "$work/ascii"
input_bytes=$(stat -c %s "$work/UserDb.bin")
lines=$(wc -l <"$work/UserDb.bin")

# Microseconds of one run of the command, its output thrown away (and the warning that the radio
# takes fewer contacts).
elapsed_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One round of each first, so that both start with the input in the page cache and an earlier
# output to replace.
"$convert" "$work/UserDb.bin" >/dev/null 2>&1
# An engine from before --ascii still gets its other figures.
"$convert" --ascii --output-dir "$work/ascii" "$work/UserDb.bin" >/dev/null 2>&1 || true
cp "$work/UserDb.bin" "$work/copy.bin"
output_bytes=$(stat -c %s "$work"/contacts_users_*.csv)
"$io_floor" "$work/UserDb.bin" "$work/floor.csv" "$output_bytes"

convert_times=()
ascii_times=()
cp_times=()
floor_times=()
for ((round = 0; round < rounds; round++)); do
  # Rotate the order so that none always runs right after another one's writes.
  case $((round % 4)) in
    0) order="convert ascii cp floor" ;;
    1) order="ascii cp floor convert" ;;
    2) order="cp floor convert ascii" ;;
    3) order="floor convert ascii cp" ;;
  esac
  for which in $order; do
    case $which in
      convert) convert_times+=("$(elapsed_us "$convert" "$work/UserDb.bin")") ;;
      ascii) ascii_times+=("$(elapsed_us "$convert" --ascii --output-dir "$work/ascii" \
        "$work/UserDb.bin")") ;;
      cp) cp_times+=("$(elapsed_us cp "$work/UserDb.bin" "$work/copy.bin")") ;;
      floor) floor_times+=("$(elapsed_us "$io_floor" "$work/UserDb.bin" "$work/floor.csv" \
        "$output_bytes")") ;;
    esac
  done
done
convert_median=$(printf '%s\n' "${convert_times[@]}" | median)
ascii_median=$(printf '%s\n' "${ascii_times[@]}" | median)
cp_median=$(printf '%s\n' "${cp_times[@]}" | median)
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)

peak_kb=$(/usr/bin/time -f %M "$convert" "$work/UserDb.bin" 2>&1 >/dev/null | tail -1)

fs=$(df -T "$work" | awk 'NR == 2 {print $2}')
echo "input:            $lines lines, $input_bytes bytes, in $work ($fs)"
echo "rounds:           $rounds"
echo "veltrano-convert: median $((convert_median / 1000)) ms  (${convert_times[*]} us)"
echo "with --ascii:     median $((ascii_median / 1000)) ms  (${ascii_times[*]} us)"
echo "cp:               median $((cp_median / 1000)) ms  (${cp_times[*]} us)"
echo "read+write only:  median $((floor_median / 1000)) ms  (${floor_times[*]} us)"
awk -v c="$convert_median" -v p="$cp_median" 'BEGIN {printf "time ratio:       %.2f (goal: at most 2.5)\n", c / p}'
awk -v a="$ascii_median" -v c="$convert_median" \
  'BEGIN {printf "--ascii / plain:  %.2f (goal: at most 3)\n", a / c}'
awk -v f="$floor_median" -v p="$cp_median" \
  'BEGIN {printf "read+write / cp:  %.2f (the same read and write with no conversion)\n", f / p}'
awk -v k="$peak_kb" -v b="$input_bytes" \
  'BEGIN {printf "peak memory:      %d KiB = %.2f x the input (goal: under 2)\n", k, k * 1024 / b}'
