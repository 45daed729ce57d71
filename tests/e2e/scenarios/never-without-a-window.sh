#!/bin/bash
# In a hand-off the new window is on screen before the old one leaves it.
source "$(dirname "$0")/../harness.sh"

# The window manager's frame around a window: what comes onto the screen.
frame_of() {
    xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
# The line of the first event of a kind for a window; xev names the window on
# the line after the kind.
line_of() {
    awk -v kind="$1" -v window="window $2," '
        previous == kind && index($0, window) { print NR; found = 1; exit }
        { previous = $1 }
        END { exit !found }' "$tmp/events"
}
# The old window is watched, not its frame: how soon the frame follows it is
# up to the window manager.
expect_overlap() {
    local old new_frame
    old=$(printf '0x%x' "$1")
    new_frame=$(frame_of "$2")
    wait_for "xev to see window $old go" 20 line_of UnmapNotify "$old"
    wait_for "xev to see frame $new_frame come" 20 line_of MapNotify "$new_frame"
    (($(line_of MapNotify "$new_frame") < $(line_of UnmapNotify "$old"))) ||
        fail "window $old left the screen before frame $new_frame was on it"
}
xev_listens() {
    xprop -root -format VARLO_PING 8s -set VARLO_PING ping
    grep -q VARLO_PING "$tmp/events"
}

stdbuf -oL xev -root -event substructure -event property >"$tmp/events" &
pids+=($!)
wait_for "xev to listen" 20 xev_listens

start_program
expect_main_window

click "$main" "${history_button[@]}"
expect_history_window "$main"
expect_overlap "$main" "$history"

press "$history" Return
expect_main_window "$history"
expect_overlap "$history" "$main"
