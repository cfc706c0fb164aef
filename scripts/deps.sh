#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named groups that are not installed yet.
# Usage: scripts/deps.sh [build|test|gui|fuzz|windows|qtwindows|package]...   (default: build)
set -euo pipefail

declare -A group=(
  [build]="cmake g++ make help2man libcli11-dev libicu-dev libcurl4-openssl-dev ca-certificates"
  [test]="cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format desktop-file-utils appstream man-db python3 openssl"
  [gui]="qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libx11-dev xvfb xauth xdotool libboost-stacktrace-dev zlib1g-dev shared-mime-info librsvg2-bin"
  [fuzz]="clang libclang-rt-14-dev"
  [windows]="g++-mingw-w64-x86-64-posix wine64 libz-mingw-w64-dev unzip nsis icoutils librsvg2-bin"
  [qtwindows]="qt6-base-dev qt6-base-dev-tools ninja-build patch xz-utils perl g++-mingw-w64-x86-64-posix"
  [package]="dpkg-dev lintian debootstrap"
)
# The window manager that the window tests under X run with.
group[gui]+=" openbox"
# The window read as a screen reader reads it (AT-SPI on a session bus of its own), and the
# locales of the language tests.
group[test]+=" python3-pyatspi at-spi2-core dbus-daemon locales"
# The compositor and Qt's platform plugin that the window test under Wayland runs with.
group[test]+=" weston qt6-wayland"

wanted=()
for g in "${@:-build}"; do
  [[ -n "${group[$g]+x}" ]] || { echo "deps.sh: unknown group '$g'" >&2; exit 2; }
  for p in ${group[$g]}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || wanted+=("$p")
  done
done
[[ ${#wanted[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${wanted[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${wanted[@]}" >&2
