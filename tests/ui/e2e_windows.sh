#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Veltrano.exe end to end under Wine, on an X server of its own (Xvfb) through Qt's windows
# platform, in a Wine prefix of its own, driven with xdotool as a user would:
# - first start on an empty registry, the sample picked through the open dialog, Transform, the
#   contacts file equal to the command line's, the window moved and closed: the folder and the
#   placement are in the registry, and the next start stands where the window was left;
# - a missing file gives its box;
# - an input that cannot be read gives the failure box: Escape goes on and adds the report to
#   bugreport.txt beside the program with the call stack as module offsets; mail goes to the
#   Simple MAPI provider with the report and the screenshot (the client area) attached, nowhere
#   else when the user does not send it from the client, to the mailto handler when the provider
#   refuses, and the user is told when both fail; "Anwendung schließen" ends with
#   exit code 1 and stores no placement;
# - a start with a file on its command line holds that file in its path field.
# The mail programs are stand-ins that record what they are given; the clipboard reader tells the
# text that was copied out of the window.
# Usage: e2e_windows.sh VELTRANO_EXE VELTRANO_CONVERT_EXE SAMPLE MAILTO_STAND_IN MAPI_STAND_IN
#        CLIPBOARD_READER
# Environment: WINEPATH must lead to the Qt DLLs and the MinGW run-time.
set -euo pipefail
program=$(realpath "$1") convert=$(realpath "$2") sample=$(realpath "$3")
mailto=$(realpath "$4") mapi=$(realpath "$5") clipboard=$(realpath "$6")
[[ -n ${WINEPATH:-} ]] || { echo "FAIL: WINEPATH must lead to the Qt DLLs" >&2; exit 1; }

source "$(dirname "$0")/../support/e2e.sh"
# What stood on the screen when a check failed.
fail_context() { window_titles; }
wait_seconds=30

sample_folders "$sample"
mkdir -p "$work/app" "$work/mail"
cp "$program" "$work/app/Veltrano.exe"
export VELTRANO_MAIL_RECORD
VELTRANO_MAIL_RECORD=$(winpath "$work/mail")

start_x_server
# The prefix, on that display, then the stand-ins for the mail programs.
wine_prefix
reg() { "$wine" reg "$@" >/dev/null 2>&1 </dev/null; }
reg add 'HKCR\mailto\shell\open\command' /ve /d "\"$(winpath "$mailto")\" \"%1\"" /f ||
  fail "cannot register the mailto handler"
reg add 'HKLM\Software\Clients\Mail' /ve /d 'Veltrano Test Mail' /f
reg add 'HKLM\Software\Clients\Mail\Veltrano Test Mail' /v DLLPath /d "$(winpath "$mapi")" /f ||
  fail "cannot register the MAPI provider"
"$wine" "$(winpath "$convert")" "$(winpath "$work/expected/UserDb.bin")" >/dev/null 2>&1 </dev/null

position() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'; }
query() { "$wine" reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r' | grep -F "$2" || true; }
start() {
  start_program "$1" 120 --quiet "$wine" "$(winpath "$work/app/Veltrano.exe")"
  xdotool windowfocus --sync "$win"
  sleep 1
}
# The path field (clicked: the X window is the client area) takes the text; Tab and space press
# Transform.
transform() {
  xdotool windowfocus --sync "$win"
  xdotool mousemove --window "$win" 200 34 click 1
  key ctrl+a
  xdotool type --delay 10 "$1"
  key Tab space
}

# First start: the sample through the open dialog (F4 in the path field), then Transform.
start "$work/data"
first=$(position "$win")
[[ $first == 286,* ]] || fail "the first start stands at $first, not at the designed left 286"
key F4
dialog=$(window 'Laden der USERDB\.BIN') || true
[[ -n $dialog ]] || fail "the open dialog did not appear"
# Under load the dialog may be up before its name field takes keys, and the typed name is lost:
# type it again (over what may have arrived) until the dialog closes.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  key ctrl+a
  xdotool type --delay 20 userdb
  key Return
  for _ in $(seq 20); do gone '^Laden der USERDB\.BIN$' && break 2; sleep 0.2; done
done
gone '^Laden der USERDB\.BIN$' || fail "the open dialog did not close"
xdotool windowfocus --sync "$win"
key Tab space
output=$work/data/contacts_users_13.csv
wait_for "the contacts file" test -s "$output"
cmp "$output" "$work/expected/contacts_users_13.csv" || fail "the contacts file differs"
[[ $(query 'HKCU\Software\TYT\DefaultUserbinPath' Path) == *"REG_SZ"*"$(winpath "$work/data")\\" ]] ||
  fail "the folder is not in the registry: $(query 'HKCU\Software\TYT\DefaultUserbinPath' Path)"

xdotool windowmove --sync "$win" 120 90
sleep 1
moved=$(position "$win")
[[ $moved != "$first" ]] || fail "the window did not move"
key alt+F4
ended_with 0
# The open dialog left nothing of Qt's own in the registry (its state is in the program's store).
if "$wine" reg export 'HKCU\Software\QtProject' "$(winpath "$work/qtproject.reg")" \
  >/dev/null 2>&1 </dev/null; then
  fail "Qt wrote HKCU\Software\QtProject: $(iconv -f UTF-16LE -t UTF-8 "$work/qtproject.reg" | head -5)"
fi
for value in Left Top Right Bottom Maximized Saved; do
  [[ -n $(query 'HKCU\Software\TYT\FormPosAndSize' "$value") ]] ||
    fail "$value of the placement is not in the registry"
done
[[ $(query 'HKCU\Software\TYT\FormPosAndSize' Saved) == *REG_SZ*1 ]] || fail "Saved is not 1"
[[ $(query 'HKCU\Software\TYT\FormPosAndSize' Left) == *REG_DWORD*0x78 ]] ||
  fail "Left is not the 120 the window was moved to"
placement=$("$wine" reg query 'HKCU\Software\TYT\FormPosAndSize' 2>/dev/null </dev/null)

# Next start elsewhere: where the window was left, the remembered folder in the path field.
rm "$output"
start "$work/elsewhere"
[[ $(position "$win") == "$moved" ]] || fail "the window stands at $(position "$win"), not $moved"
xdotool windowfocus --sync "$win"
key End
xdotool type --delay 10 UserDb.bin
key Tab space
wait_for "the contacts file of the second start" test -s "$output"

# A file that does not exist: the plain box.
transform 'Z:\no\such\UserDb.bin'
box=$(window Veltrano) || true
[[ -n $box ]] || fail "no box for a missing file"
key Return
wait_for "the missing file's box to close" gone '^Veltrano$'

# A file that even root cannot read: the failure box; Escape goes on, the report is stored.
transform 'Z:\proc\sys\vm\drop_caches'
box=$(window Veltrano.exe) || true
[[ -n $box ]] || fail "no failure box"
key Escape
wait_for "the report beside the program" test -s "$work/app/bugreport.txt"
grep -q '^exception message  : Datei .*drop_caches.* kann nicht geöffnet werden' \
  "$work/app/bugreport.txt" || fail "the report lacks the run's error: $(cat "$work/app/bugreport.txt")"
# Its lines end in CR LF, as Windows' editors expect; the checks read them without the CR.
if grep -qv $'\r$' "$work/app/bugreport.txt"; then fail "a line of the report ends without CR LF"; fi
report() { tr -d '\r' <"$work/app/bugreport.txt"; }
report | grep -q '^  0# Veltrano.exe+0x[0-9a-f]*$' ||
  fail "the report lacks the call stack: $(report)"

# Send (the button before the focused save button; after a send it keeps the focus) through the
# assistant to the MAPI provider.
send() {
  # The last mail is through when its progress box is gone.
  wait_for "the end of the last send" gone '^Sende Fehlerbericht per E-Mail$'
  xdotool windowfocus --sync "$box"
  key "$@" space
  send_through_assistant
}
transform 'Z:\proc\sys\vm\drop_caches'
box=$(window Veltrano.exe) || true
[[ -n $box ]] || fail "no second failure box"
send shift+Tab
wait_for "the mail at the MAPI provider" test -s "$work/mail/mapi.txt"
grep -qx 'subject: Fehlerbericht der Anwendung Veltrano.exe' "$work/mail/mapi.txt" ||
  fail "wrong subject: $(cat "$work/mail/mapi.txt")"
grep -qx 'attachment: bugreport.txt' "$work/mail/mapi.txt" || fail "no report attached"
grep -qx 'attachment: screenshot.png' "$work/mail/mapi.txt" || fail "no screenshot attached"
grep -q 'drop_caches' "$work/mail/attached-bugreport.txt" || fail "the attached report is wrong"
[[ $(head -c 8 "$work/mail/attached-screenshot.png" | od -An -tx1 | tr -d ' \n') == \
  89504e470d0a1a0a ]] || fail "the attached screenshot is no PNG"
# It is the picture of the window's client area, which the program draws (the X window), with no
# frame around it: the title bar, which the system draws, came out as a black band.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*2^24+$2*2^16+$3*2^8+$4 "x" $5*2^24+$6*2^16+$7*2^8+$8}'; }
client=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
[[ $(png_size "$work/mail/attached-screenshot.png") == "$client" ]] ||
  fail "the screenshot is $(png_size "$work/mail/attached-screenshot.png"), the client area $client"

# The user closes the client's window without sending: no mailto link follows, nothing is said.
touch "$work/mail/decline"
send
wait_for "the declined mail" test -s "$work/mail/declined.txt"
wait_for "the end of the declined send" gone '^Sende Fehlerbericht per E-Mail$'
[[ ! -e $work/mail/mailto.txt ]] || fail "a mailto link followed a declined mail"
(($(visible_windows '^Veltrano\.exe$' | wc -l) == 1)) || fail "a message followed a declined mail"
rm "$work/mail/decline"

# The provider refuses: the mailto link, carrying the report.
touch "$work/mail/refuse"
send
wait_for "the mailto link" test -s "$work/mail/mailto.txt"
grep -q '^mailto:.*?subject=Fehlerbericht%20der%20Anwendung%20Veltrano.exe&body=.*drop_caches' \
  "$work/mail/mailto.txt" || fail "wrong mailto link: $(cat "$work/mail/mailto.txt")"

# Neither works: the user is told.
reg delete 'HKCR\mailto' /f
send
# The message box bears the failure box's title.
two_boxes() { (($(visible_windows '^Veltrano\.exe$' | wc -l) >= 2)); }
wait_for "the message that the mail failed" two_boxes
key Return

# "Anwendung schließen", the last button: exit code 1, the placement as it was.
xdotool windowfocus --sync "$box"
key Tab Tab Tab Tab Tab space
ended_with 1
[[ $("$wine" reg query 'HKCU\Software\TYT\FormPosAndSize' 2>/dev/null </dev/null) == "$placement" ]] ||
  fail "the placement was stored after close"
# The second failure was mailed (twice), so the file still holds the first report alone.
[[ $(report | grep -c '^date/time          : ') == 1 ]] ||
  fail "expected one stored report"
report | grep -q '^count              : 1$' || fail "a mailed report was added"

# A start with a file on its command line, relative to the working folder and named outside the
# code page: the path field holds it whole, made absolute. xdotool reads no text of a Windows
# window, so the field's text is copied and read off the clipboard.
named="$work/Jürgen Ελένη"
mkdir "$named"
cp "$sample" "$named/User Db.bin"
start_program "$work/elsewhere" 120 --quiet "$wine" "$(winpath "$work/app/Veltrano.exe")" \
  '..\Jürgen Ελένη\User Db.bin'
xdotool windowfocus --sync "$win"
sleep 1
key ctrl+a ctrl+c
"$wine" "$(winpath "$clipboard")" "$(winpath "$work/field.txt")" >/dev/null 2>&1 </dev/null ||
  fail "the path field's text did not reach the clipboard"
[[ $(cat "$work/field.txt") == "$(winpath "$named")\User Db.bin" ]] ||
  fail "the path field holds $(cat "$work/field.txt"), not the named file"
key alt+F4
ended_with 0
echo "windows e2e passed"
