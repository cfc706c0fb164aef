#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's qtbase for 64-bit Windows with Debian's MinGW-w64 (posix threads) from Debian's own
# source package, once, into a cache outside the checkout:
#   ${VELTRANO_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrano/qt-6.4.2-mingw}
# The cached Qt is reused while the configure options, the toolchain and the source version it
# was built with match this script's; otherwise it is built again. The host tools (moc, rcc, uic)
# are Debian's, so the source is the version of the installed qt6-base-dev-tools. Debian's patch
# series is applied where it applies; the patches left out are listed.
# The deb-src entry is made from the machine's own apt sources, in private apt folders: nothing of
# the machine's apt set-up changes.
# Two runs at once would build into the same folder and remove each other's work: a run holds
# the lock file beside the folder (<folder>.lock) from its check of the stamp to its end, and a
# second run waits for it (and then finds the Qt up to date).
# Prints the folder of the Qt on its last line. Environment: JOBS (default: the processors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" qtwindows >&2

qt=${VELTRANO_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrano/qt-6.4.2-mingw}
jobs=${JOBS:-$(nproc)}
upstream=6.4.2
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case $host_version in
  "$upstream"+*) ;;
  *)
    echo "build-qt-windows: the host tools are Qt $host_version, not $upstream" >&2
    exit 1
    ;;
esac

# The Debian source lacks the Wintab headers (no tablet events) and the bundled SQLite (no sql).
options=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake tests -nomake examples
  -no-opengl -no-dbus -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-tabletevent)
toolchain_src=$root/cmake/mingw-w64-x86_64.cmake
stamp_text=$(printf 'source %s\noptions %s\ntoolchain %s\n' "$host_version" "${options[*]}" \
  "$(sha256sum <"$toolchain_src" | cut -d' ' -f1)")
stamp=$qt/veltrano-qt.stamp

mkdir -p "$(dirname "$qt")"
exec 9>"$qt.lock"
if ! flock -n 9; then
  echo "== another run is building Qt for Windows into $qt: waiting for it" >&2
  flock 9
fi

if [[ -f $stamp && "$(cat "$stamp")" == "$stamp_text" ]]; then
  echo "== Qt for Windows is up to date in $qt" >&2
  echo "$qt"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
fail() {
  echo "build-qt-windows: $1; the end of the log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}

echo "== fetching the source of qt6-base $host_version" >&2
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
have_source=false
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  have_source=true
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $f ]] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  [[ -s $apt_dir/sources.list.d/$(basename "$f") ]] && have_source=true
done
$have_source || { echo "build-qt-windows: the machine has no apt sources" >&2; exit 1; }
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update >"$log" 2>&1 || fail "apt-get update failed"
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=$host_version") \
  >>"$log" 2>&1 || fail "apt-get source failed"

echo "== unpacking and applying Debian's patches" >&2
src=$work/src/qtbase
mkdir -p "$src"
tar -xf "$(ls "$work"/src/qt6-base_*.orig.tar.*)" -C "$src" --strip-components=1
tar -xf "$(ls "$work"/src/qt6-base_*.debian.tar.*)" -C "$src"
applied=0
skipped=()
while read -r name popt; do
  [[ -z $name || $name == \#* ]] && continue
  level=${popt:--p1}
  if patch -d "$src" "$level" -N -s -f --dry-run <"$src/debian/patches/$name" >/dev/null 2>&1; then
    patch -d "$src" "$level" -N -s -f <"$src/debian/patches/$name" >/dev/null
    applied=$((applied + 1))
  else
    skipped+=("$name")
  fi
done <"$src/debian/patches/series"
echo "   $applied patches applied, ${#skipped[@]} left out${skipped:+: ${skipped[*]}}" >&2

echo "== configuring (log: $log)" >&2
rm -rf "$qt"
mkdir -p "$qt/toolchain"
# The installed Qt remembers its toolchain file by path: keep the copy it was built with.
cp "$toolchain_src" "$qt/toolchain/mingw-w64-x86_64.cmake"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$qt" "${options[@]}" -- -G Ninja \
  "-DCMAKE_TOOLCHAIN_FILE=$qt/toolchain/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >>"$log" 2>&1 ||
  fail "configure failed"

echo "== building with $jobs jobs" >&2
# Ninja's [done/total] lines go to the log; the terminal gets a line every tenth of the way.
NINJA_STATUS='[%f/%t] ' cmake --build "$work/build" --parallel "$jobs" 2>&1 |
  awk -v logfile="$log" '
    { print >> logfile }
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), n, "/")
      step = int(10 * n[1] / n[2])
      if (step > shown) { shown = step; printf "   %d%% (%d of %d steps)\n", 10 * step, n[1], n[2] > "/dev/stderr" }
    }' || fail "the build failed"

echo "== installing into $qt" >&2
cmake --install "$work/build" >>"$log" 2>&1 || fail "the install failed"
printf '%s\n' "${skipped[@]}" >"$qt/veltrano-qt-patches-left-out.txt"
printf '%s\n' "$stamp_text" >"$stamp"
echo "== Qt for Windows is in $qt ($(du -sh "$qt" | cut -f1))" >&2
echo "$qt"
