#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reporter in the real program on a real X server: a Transform that fails, the failure box,
# Escape, Transform again, Enter saving, sending through a stand-in mail client, closing without
# storing the placement, and a damaged program file refused.
# Usage: reporter_e2e.sh <Veltrano program file>
# Runs inside tests/support/with_x_server.sh, which gives it an X server of its own.
set -euo pipefail

program=$1
source "$(dirname "$0")/../support/e2e.sh"
wait_seconds=30

mkdir -p "$work/app" "$work/config" "$work/state" "$work/bin" "$work/mail"
cp "$program" "$work/app/Veltrano"
cat >"$work/bin/xdg-email" <<SCRIPT
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a"; done > "$work/mail/arguments.part"
mv "$work/mail/arguments.part" "$work/mail/arguments"
SCRIPT
chmod +x "$work/bin/xdg-email"
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export PATH=$work/bin:$PATH

reports() { grep -c '^date/time          : ' "$1" || true; }

start_program "$work/app" 30 "$work/app/Veltrano"
main=$win
xdotool windowfocus --sync "$main"

# Even root cannot read this regular file: the run's open fails.
xdotool type --delay 5 /proc/sys/vm/drop_caches
key Tab space
box=$(window Veltrano)
[[ -n $box ]] || fail "failure box not shown"
key Escape
wait_for "the report beside the program" test -e "$work/app/bugreport.txt"
[[ $(reports "$work/app/bugreport.txt") == 1 ]] || fail "expected one report"
grep -q '^exception message  : Datei .*/proc/sys/vm/drop_caches.* kann nicht geöffnet werden' \
  "$work/app/bugreport.txt" || fail "the report lacks the run's error message"

# The Transform button works again; Enter in the new box starts saving.
xdotool windowfocus --sync "$main"
key space
box=$(window Veltrano)
[[ -n $box ]] || fail "second failure box not shown"
key Return
assistant=$(window 'Fehlerbericht speichern')
[[ -n $assistant ]] || fail "save assistant not shown"
xdotool type --delay 5 'Eva Muster'
page alt+w
key alt+f
# The save dialog bears the same title as the assistant it follows.
save_dialog() { visible_windows '^Fehlerbericht speichern$' | grep -vx "$assistant" | head -n 1; }
save_dialog_shown() { [[ -n $(save_dialog) ]]; }
wait_for "the save dialog" save_dialog_shown
# The keys go where the X focus is, which need not have reached the dialog as it appeared.
xdotool windowfocus --sync "$(save_dialog)"
key ctrl+a
xdotool type --delay 5 "$work/saved.txt"
key Return
wait_for "the saved report" test -e "$work/saved.txt"
grep -q '^user name          : Eva Muster$' "$work/saved.txt" || fail "saved report lacks the name"

# The box stayed open: send from it (the button before the focused save button).
xdotool windowfocus --sync "$box"
key shift+Tab space
send_through_assistant
wait_for "the mail" test -e "$work/mail/arguments"
grep -qx -- '--attach' "$work/mail/arguments" || fail "no attachment mailed"
grep -q '/screenshot.png$' "$work/mail/arguments" || fail "no screenshot mailed"

# "Anwendung schließen": the last button. Exit code 1, the placement not stored.
xdotool windowfocus --sync "$box"
key Tab Tab Tab Tab Tab space
ended_with 1
# The second failure was mailed, so the file still holds the first report alone.
[[ $(reports "$work/app/bugreport.txt") == 1 ]] || fail "expected still one report"
grep -q '^count              : 1$' "$work/app/bugreport.txt" || fail "mailed report was added"
if grep -rqs FormPosAndSize "$work/config"; then fail "placement stored after close"; fi

# A damaged copy of the program: the message, exit code 0, no main window.
cp "$program" "$work/app/Damaged"
size=$(stat -c %s "$work/app/Damaged")
printf '\x5a' | dd of="$work/app/Damaged" bs=1 seek=$((size - 13)) conv=notrunc status=none
rm -rf "$work/config"/*
"$work/app/Damaged" &
pid=$!
window Damaged >/dev/null || fail "damage message not shown"
[[ -z $(visible_windows '^Transform UserDb') ]] ||
  fail "main window shown for a damaged program"
key Return
ended_with 0
echo "reporter e2e: passed"
