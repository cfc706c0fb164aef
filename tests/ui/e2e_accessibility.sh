#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program read through AT-SPI, as a screen reader reads it, on a session bus of its own
# (dbus-run-session; at-spi2-core's bus and registry start on demand): the window's accessible
# tree, or the failure box and the open dialog under the system language of one translation (LANG),
# with the locale made by localedef where the system lacks it.
# Usage: e2e_accessibility.sh tree PROGRAM SAMPLE | e2e_accessibility.sh language CODE PROGRAM
# Runs inside tests/support/with_x_server.sh. Exits 77 (skipped) without pyatspi or dbus-run-session.
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
probe=$(dirname "$0")/atspi_probe.py

# Debian's pyatspi is for Debian's Python, whatever python3 comes first on the PATH.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v dbus-run-session >/dev/null; then
  echo "SKIP: needs python3-pyatspi, at-spi2-core and dbus-run-session (scripts/deps.sh test)"
  exit 77
fi

if [[ $1 == tree ]]; then
  exec dbus-run-session -- /usr/bin/python3 "$probe" tree "$(realpath "$2")" "$(realpath "$3")"
fi

code=$2
declare -A locales=([de]=de_DE [en]=en_US [fr]=fr_FR [es]=es_ES [it]=it_IT [nl]=nl_NL [pl]=pl_PL
  [pt_BR]=pt_BR [cs]=cs_CZ [sv]=sv_SE)
locale=${locales[$code]:?no locale for language $code}
if ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then
  mkdir -p "$work/locales"
  localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" ||
    fail "localedef cannot make $locale.UTF-8"
  export LOCPATH=$work/locales
fi
# The reporter writes its bug report beside the program: a copy of its own in the work folder.
mkdir -p "$work/app"
cp "$3" "$work/app/Veltrano"
exec dbus-run-session -- /usr/bin/python3 "$probe" language "$code" "$work/app/Veltrano"
