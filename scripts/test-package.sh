#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, and tries it as a user would on a brand-new
# Debian 12: `apt-get install ./<package>.deb` in a minimal chroot, then, as an ordinary user,
# veltrano-convert on the sample, the window under Xvfb (its icon, a bug report, its close and
# settings) and the manual page.
# Needs root (debootstrap, chroot) and Debian's package archive.
# BUILD_DIR, JOBS override the build folder and the parallelism; FRESH_BASE names a ready
# `debootstrap --variant=minbase bookworm` tree to copy instead of making one (a tree without
# its .ready mark is not used).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/package}
jobs=${JOBS:-$(nproc)}
base=${FRESH_BASE:-/tmp/veltrano-fresh/base}
[[ $(id -u) -eq 0 ]] || { echo "test-package.sh: run it as root (debootstrap, chroot)" >&2; exit 2; }
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($SECONDS s)"; }

bash scripts/deps.sh build gui package

# lint <package>: lintian's verdict, failing on an error and on any tag of the hardening (which
# are only informational, hence -I).
lint() {
  local log
  log=$(lintian -I --pedantic --fail-on error --tag-display-limit 0 "$1") ||
    fail "lintian found errors in $1: $log"
  printf '%s\n' "$log"
  ! grep -E '^.: [^ ]+: hardening-' <<<"$log" || fail "$1 is not hardened"
}

step "building the package as the README says"
# The commands of the README's Install section, in a new folder and without flags from the
# environment, as on a fresh clone; only the folder and the parallelism are this script's.
readme_build=$(sed -n '/^## Install/,/apt-get install \.\//p' README.md | sed -n 's/^    //p' |
  grep -v 'apt-get install ./' | sed "s|build/package|$build|g; s|-j2|-j$jobs|")
grep -q 'cpack -G DEB' <<<"$readme_build" || fail "no package build in the README: $readme_build"
rm -rf "$build"
env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS bash -euo pipefail -c "$readme_build" >/dev/null
package=$(cd "$build" && ls veltrano_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ $package == "veltrano_$version-1_$(dpkg --print-architecture).deb" ]] ||
  fail "unexpected package name $package"
dpkg-deb --field "$build/$package" Package Version Section Homepage Depends Recommends Maintainer
[[ -z $(dpkg-deb --field "$build/$package" Homepage) ]] || fail "a Homepage that nobody configured"

step "lintian"
lint "$build/$package"

step "building the package as Debian builds its packages"
# Its compiler and linker flags, all hardening on, with -Werror: the project's own hardening must
# not add a second _FORTIFY_SOURCE beside the packager's. Given as settings, not through the
# environment, which only a folder's first configure reads.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
debian_build=$build-debian
homepage=https://veltrano.example.org/
cmake -S . -B "$debian_build" -DCMAKE_BUILD_TYPE=Release -DVELTRANO_WERROR=ON \
  -DBUILD_TESTING=OFF -DVELTRANO_HOMEPAGE="$homepage" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$debian_build" -j"$jobs" >/dev/null
rm -f "$debian_build"/*.deb
(cd "$debian_build" && cpack -G DEB >/dev/null)
lint "$debian_build/$package"
[[ $(dpkg-deb --field "$debian_build/$package" Homepage) == "$homepage" ]] ||
  fail "the configured Homepage is not the package's"

work=$(mktemp -d /tmp/veltrano-package.XXXXXX)
root=$work/root
mounts=(dev dev/pts proc sys)
cleanup() {
  local m
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=$root/${mounts[i]}
    mountpoint -q "$m" && umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  # Never remove a tree that still has the machine's own folders mounted in it.
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "test-package.sh: $root is still mounted on; left in place" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
# The expected contacts file: the built program on the sample.
mkdir -p "$work/expected"
cp samples/UserDb.bin "$work/expected/"
"$build/bin/veltrano-convert" "$work/expected/UserDb.bin" >/dev/null
# A bare X server has no window manager: this asks the window to close as one would.
g++ -O2 -o "$work/x11_close_window" tests/ui/x11_close_window.cpp -lX11

step "a brand-new Debian 12"
mirror=""
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
elif [[ -f /etc/apt/sources.list ]]; then
  mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list)
fi
mirror=${mirror:-http://deb.debian.org/debian}
if [[ -f $base/.ready ]]; then
  cp -a "$base" "$root"
else
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; fail "debootstrap failed"; }
fi
for m in dev dev/pts; do mount --bind "/$m" "$root/$m"; done
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp "$build/$package" "$root/tmp/"
chmod 644 "$root/tmp/$package"
cp "$work/x11_close_window" "$root/usr/local/bin/"
mkdir -p "$root/tmp/expected"
cp "$work/expected/contacts_users_13.csv" "$root/tmp/expected/"
cp samples/UserDb.bin "$root/tmp/UserDb.bin"
chmod 644 "$root/tmp/UserDb.bin" "$root/tmp/expected/contacts_users_13.csv"

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -euo pipefail -c "$1"
}

step "apt-get install ./$package"
in_root "apt-get update -qq && cd /tmp && apt-get install -y -q ./$package" >"$work/apt.log" 2>&1 ||
  { tail -n 30 "$work/apt.log"; fail "the package did not install"; }
grep -E '^(Need to get|After this operation)' "$work/apt.log" || true
in_root "dpkg-query -W -f='\${Status}' veltrano | grep -q 'install ok installed'" ||
  fail "veltrano is not installed"
# What the user's test needs beyond the package: an X server, a hand on it, a manual reader.
# The menu entry is started with gio, as a desktop does, and the AppStream data read as a software
# centre does.
in_root "apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils man-db \
  libglib2.0-bin appstream" \
  >"$work/tools.log" 2>&1 || { tail -n 30 "$work/tools.log"; fail "the test tools did not install"; }
in_root "useradd --create-home --shell /bin/bash radio"

step "as the user radio"
# shellcheck disable=SC2016  # expanded in the new machine, by the user's shell
user_test='
fail() { echo "FAIL: $*" >&2; exit 1; }
cd ~
[[ ! -w /usr/bin ]] || fail "the program folder is writable for the user"

# The command line tool on the sample.
cp /tmp/UserDb.bin .
veltrano-convert UserDb.bin >convert.log
cat convert.log
cmp contacts_users_13.csv /tmp/expected/contacts_users_13.csv || fail "the contacts file differs"
# A download loads libcurl, which only the dependencies of the package bring: a closed port is the
# answer of libcurl itself, where a missing library would say that it cannot be loaded.
! veltrano-convert --download-only --url http://127.0.0.1:1/user.csv 2>download.err \
  || fail "a download from a closed port succeeded"
grep -q "could not connect" download.err || fail "the download did not reach libcurl: $(cat download.err)"

# The manual pages.
MANPAGER=cat MANWIDTH=80 man veltrano-convert >man.txt 2>man.err || fail "man: $(cat man.err)"
grep -qE "veltrano-convert +- +convert a DMR user database" man.txt || fail "man shows: $(head man.txt)"
grep -q -- "--help" man.txt || fail "the page lacks --help"
grep -q "^SYNOPSIS" <<<"$(MANPAGER=cat man Veltrano)" || fail "no page for Veltrano"

# The window, under an X server of its own: started from its menu entry, then from the command
# line: shown (so the stripped program passed its own check), with its icon; a run that fails
# gives a bug report; closed as a window manager would.
cat >window.sh <<"SCRIPT"
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
title="^Transform UserDb\.bin for MD9600/MD2017 usage\$"
# A Veltrano of this user (the machine'"'"'s /proc shows every process of the host).
running() {
  local p
  for p in /proc/[0-9]*; do
    [[ -O $p && $(cat "$p/comm" 2>/dev/null) == Veltrano ]] && return 0
  done
  return 1
}
gio launch /usr/share/applications/org.veltrano.Veltrano.desktop
main=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n1) || true
[[ -n $main ]] || fail "the menu entry did not start the window"
x11_close_window "$main"
for _ in $(seq 100); do running || break; sleep 0.1; done
running && fail "the window started from the menu did not end"

Veltrano >window.log 2>&1 &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n1) || true
[[ -n $main ]] || fail "the window did not appear: $(cat window.log)"
# Whole, not through a pipe: grep -q stops at the first match, and the rest of the many icon
# lines would then end xprop with SIGPIPE, which pipefail takes for a failure.
icons=$(xprop -id "$main" _NET_WM_ICON)
grep -q "Icon (48 x 48)" <<<"$icons" || fail "the window has no icon"
xprop -id "$main" WM_CLASS | grep -q "\"Veltrano\"" || fail "WM_CLASS: $(xprop -id "$main" WM_CLASS)"
xdotool windowfocus --sync "$main"
# Even root cannot read this file: the run fails and the failure box comes.
xdotool type --delay 5 /proc/sys/vm/drop_caches
xdotool key --clearmodifiers Tab space
box=$(timeout 30 xdotool search --sync --onlyvisible --name "^Veltrano\$" | head -n1) || true
[[ -n $box ]] || fail "the failure box did not appear"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Escape
report=~/.local/state/veltrano/bugreport.txt
for _ in $(seq 100); do [[ -s $report ]] && break; sleep 0.1; done
[[ -s $report ]] || fail "no bug report in ~/.local/state/veltrano"
grep -q "drop_caches" "$report" || fail "the report lacks the failure"
x11_close_window "$main"
code=0
wait "$pid" || code=$?
[[ $code -eq 0 ]] || fail "the window ended with $code: $(cat window.log)"
SCRIPT
xvfb-run -a -s "-screen 0 1024x768x24" bash window.sh
ls -l ~/.config/veltrano ~/.local/state/veltrano
grep -q "FormPosAndSize" ~/.config/veltrano/user.reg || fail "the placement was not saved"
[[ ! -e /usr/bin/bugreport.txt ]] || fail "a report was written beside the program"
echo "user test passed"
'
in_root "appstreamcli refresh-cache --force >/dev/null && appstreamcli get org.veltrano.Veltrano" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "AppStream does not know it"; }
grep -q "^Identifier: org.veltrano.Veltrano \[desktop-application\]" "$work/appstream.log" || fail "AppStream: $(cat "$work/appstream.log")"

printf '%s\n' "$user_test" >"$root/home/radio/user_test.sh"
in_root "runuser -u radio -- env -i HOME=/home/radio USER=radio LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin bash -euo pipefail /home/radio/user_test.sh" ||
  fail "the user test failed"

step "removal"
in_root "apt-get purge -y -q veltrano >/dev/null && ! ls /usr/bin/Veltrano /usr/bin/veltrano-convert \
  /usr/share/applications/org.veltrano.Veltrano.desktop 2>/dev/null" || fail "purge left files"
step "package test passed"
