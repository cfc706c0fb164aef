#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program under Wine and shows its log: Qt Test's own output does not reach a pipe
# there, so the log goes to a file first.
# Usage: qtest_under_wine.sh WINE PROGRAM [ARGUMENTS...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" -o "Z:${log//\//\\},txt"
code=$?
cat "$log"
exit "$code"
