# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share (sourced, bash, after set -euo pipefail): a work folder that
# goes away with the script, together with everything the script started; failing with a
# message; polling; an X server of the script's own; waiting for windows; starting the program
# and waiting for its end; a Wine prefix of the script's own.
#
# Sourcing it makes $work, an empty temporary folder. The program that start_program started is
# $pid (empty once it ended), its main window $win.

work=$(mktemp -d)
# The scripts read the program's own texts, whatever the language of the machine they run on.
export VELTRANO_LANGUAGE=C
pid=""
e2e_at_exit=()

# Ends what the script started, the program first, then the rest last started first; waits for
# all of it, so that nothing writes into the work folder any more; removes the folder.
e2e_cleanup() {
  local i
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  for ((i = ${#e2e_at_exit[@]} - 1; i >= 0; i--)); do eval "${e2e_at_exit[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap 'e2e_cleanup || true' EXIT

# Runs the command line when the script ends (see e2e_cleanup).
at_exit() { e2e_at_exit+=("$1"); }

# Ends the script with the message; a script that defines fail_context adds what it prints.
fail() {
  echo "FAIL: $*" >&2
  if declare -F fail_context >/dev/null; then fail_context >&2 || true; fi
  exit 1
}

# Prints the titles of the windows that stand on the screen, for a script's fail_context.
window_titles() {
  echo "visible windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
    tr '\n' '|')"
}

# Polls COMMAND every tenth of a second for up to $wait_seconds seconds (10 unless the script
# sets it); fails naming WHAT when it never held.
# Usage: wait_for WHAT COMMAND [ARGUMENT...]
wait_for() {
  local what=$1
  shift
  for _ in $(seq $((${wait_seconds:-10} * 10))); do "$@" && return 0; sleep 0.1; done
  fail "timed out waiting for $what"
}

# Starts Xvfb with a screen of WxHxD (1024x768x24 unless given) on a display that the server
# itself picks free (-displayfd), so that any number of scripts run side by side without a lock
# and without a race for a display number; waits until it listens (it writes the display's
# number and a line end then) and exports DISPLAY. The server ends with the script. It does not
# reset when its last client leaves (-noreset): under load, a program started while it reset now
# and then could not connect.
start_x_server() {
  # VELTRANO_XVFB_FBDIR: the screen is kept there as an XWD file too, for screenshots.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset \
    ${VELTRANO_XVFB_FBDIR:+-fbdir "$VELTRANO_XVFB_FBDIR"} 3>"$work/display" 2>"$work/xvfb.log" &
  local xvfb=$!
  at_exit "kill $xvfb"
  x_server_listens() {
    [[ -s $work/display && -z $(tail -c 1 "$work/display") ]] && return 0
    kill -0 "$xvfb" 2>/dev/null || fail "the X server ended: $(cat "$work/xvfb.log")"
    return 1
  }
  wait_for "the X server" x_server_listens
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY
}

# xdotool search walks the window tree and asks for each window's attributes; a window that goes
# away during the walk (Qt makes and drops short-lived windows while it sets up a top-level one)
# ends xdotool with an X error (BadWindow). A search that failed that way is only tried again.

# Prints the ids of the visible windows whose title matches the regular expression; nothing when
# there is none.
visible_windows() {
  local out
  for _ in 1 2 3 4 5; do
    out=$(xdotool search --onlyvisible --name "$1" 2>&1) && { printf '%s\n' "$out"; return 0; }
    # xdotool also fails when nothing matches: only an X error is worth another walk.
    [[ $out == *"X Error"* ]] || return 0
  done
}

# Waits up to SECONDS (30 unless given) for a visible window whose title matches the regular
# expression; prints the first id, fails when none appeared.
wait_window() {
  local deadline=$((SECONDS + ${2:-30})) id
  while ((SECONDS < deadline)); do
    id=$(visible_windows "$1" | head -n 1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the visible window with exactly this title; prints its id.
window() { wait_window "^$1\$"; }
# Whether no visible window's title matches the regular expression.
gone() { [[ -z $(visible_windows "$1") ]]; }
key() { xdotool key --clearmodifiers "$@"; }
# Turns an assistant's page: Qt takes a moment to set up the buttons of the new page, and there is
# nothing on the screen to wait for.
page() {
  key "$1"
  sleep 0.5
}

# Goes through the send assistant that a failure box's send button opens: two pages on, then
# Finish.
send_through_assistant() {
  window 'Sende einen Fehlerbericht' >/dev/null || fail "send assistant not shown"
  page alt+w
  page alt+w
  key alt+f
}

# The sample as UserDb.bin in $work/data, where the program converts it, and in $work/expected,
# where the script converts it with the command line; $work/elsewhere, a folder without it.
sample_folders() {
  mkdir -p "$work/data" "$work/elsewhere" "$work/expected"
  cp "$1" "$work/data/UserDb.bin"
  cp "$1" "$work/expected/UserDb.bin"
}

main_title='^Transform UserDb\.bin for MD9600/MD2017 usage$'

# Starts the program in FOLDER as $pid and waits up to SECONDS for its main window, $win. With
# --quiet the program reads nothing and its output goes nowhere (Wine's chatter).
# Usage: start_program FOLDER SECONDS [--quiet] COMMAND [ARGUMENT...]
start_program() {
  local folder=$1 seconds=$2
  shift 2
  if [[ $1 == --quiet ]]; then
    shift
    (cd "$folder" && exec "$@" >/dev/null 2>&1 </dev/null) &
  else
    (cd "$folder" && exec "$@") &
  fi
  pid=$!
  win=$(wait_window "$main_title" "$seconds") || fail "the window did not appear"
}

# Waits for the program to end; fails unless its exit code is CODE.
ended_with() {
  local code=0
  wait "$pid" || code=$?
  pid=""
  [[ $code -eq $1 ]] || fail "the program ended with exit code $code, not $1"
}

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# A Wine prefix of the script's own in $work/prefix, made on the X server that runs already
# (Wine's desktop takes the display it is started with). Wine ends with the script.
wine_prefix() {
  export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset WAYLAND_DISPLAY
  mkdir -p "$WINEPREFIX"
  at_exit '"$wineserver" -k; "$wineserver" -w'
  "$wineserver" -p
  "$wine" wineboot --init >/dev/null 2>&1 </dev/null
}

# Z:\... for a path of this machine.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
