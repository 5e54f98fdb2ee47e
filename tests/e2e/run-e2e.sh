#!/usr/bin/env bash
# Drives the built program on a virtual X display of its own, as a user
# would: the main window "Corvelle" appears; F1 opens an "About..." window
# and Escape closes it; with two About windows open, the close button ends
# the program with status 0.
# Usage: run-e2e.sh PATH-OF-CORVELLE
set -euo pipefail

program=$1
wait_limit=60 # seconds; generous, for slow and sanitized builds

work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
    local status=$?
    set +e
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ "$status" -ne 0 ] && [ -s "$work/corvelle.log" ]; then
        echo "--- output of corvelle:"
        cat "$work/corvelle.log"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The windows of the program whose title is exactly $1 and that are mapped.
visible_windows() {
    xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null || true
}

# Waits until the program shows a window titled exactly $1; prints its id.
wait_for_window() {
    local id
    id=$(timeout "$wait_limit" xdotool search --sync --all --onlyvisible --pid "$app_pid" \
        --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] || fail "no window titled '$1' appeared"
    echo "$id"
}

# The X server, on the first free display, which it reports when ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq $((wait_limit * 10))); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
grep -q '^[0-9]' "$work/display" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$program" >"$work/corvelle.log" 2>&1 &
app_pid=$!

main=$(wait_for_window Corvelle)
[ "$(xdotool getwindowname "$main")" = Corvelle ] || fail "main window has another title"
echo "main window $main is mapped"

# F1, the help button's shortcut, opens the About dialog.
xdotool windowfocus --sync "$main"
xdotool key F1
about=$(wait_for_window 'About\.\.\.')
echo "About window $about is mapped"

# Escape closes it.
xdotool windowfocus --sync "$about"
xdotool key Escape
for _ in $(seq $((wait_limit * 10))); do
    [ -z "$(visible_windows 'About\.\.\.')" ] && break
    sleep 0.1
done
[ -z "$(visible_windows 'About\.\.\.')" ] || fail "Escape did not close the About window"
echo "About window closed"

# Two About windows at once, left open: closing the main window still ends
# the program.
for count in 1 2; do
    xdotool windowfocus --sync "$main"
    xdotool key F1
    for _ in $(seq $((wait_limit * 10))); do
        [ "$(visible_windows 'About\.\.\.' | wc -l)" -ge "$count" ] && break
        sleep 0.1
    done
    [ "$(visible_windows 'About\.\.\.' | wc -l)" -ge "$count" ] ||
        fail "F1 did not open About window number $count"
done
echo "two About windows are open"

# The close button sits at the window's top right, over the book's edge.
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 297 15 click 1
for _ in $(seq $((wait_limit * 10))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after its close button"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the program ended with status 0"
