# Waiting for windows from the end-to-end scripts (sourced, bash).
#
# xdotool search walks the window tree and asks for each window's attributes; a window that goes
# away during the walk (Qt makes and drops short-lived windows while it sets up a top-level one)
# ends xdotool with an X error (BadWindow). A search that failed that way is only tried again.

# Prints the ids of the visible windows whose title matches the regular expression; nothing when
# there is none.
visible_windows() {
  local attempt out
  for attempt in 1 2 3 4 5; do
    out=$(xdotool search --onlyvisible --name "$1" 2>&1) && { printf '%s\n' "$out"; return 0; }
    # xdotool also fails when nothing matches: only an X error is worth another walk.
    [[ $out == *"X Error"* ]] || return 0
  done
}

# Waits up to 30 s for a visible window whose title matches the regular expression; prints the
# first id, fails when none appeared.
wait_window() {
  local deadline=$((SECONDS + 30)) id
  while ((SECONDS < deadline)); do
    id=$(visible_windows "$1" | head -n 1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
