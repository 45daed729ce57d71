# shellcheck shell=bash
# Looking at windows, and clicking and typing in them.

# What the user sees of a window: its client area's place and size, which is
# what the tool sets, not the window manager's frame around it.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 }
        /^ *Height:/ { h = $2 }
        END { if (w != "") print x "," y " " w "x" h }'
}
# The first, and so the wanted, window type; Qt adds NORMAL after it as a
# fallback for window managers that do not know the first.
window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null |
        sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p'
}
visible_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}
exists() { xwininfo -id "$1" >/dev/null 2>&1; }
gone() { ! exists "$1"; }
hidden() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
only_visible() { [[ $(visible_windows '.' | tr '\n' ' ') == "$1 " ]]; }
owner_of() {
    xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/.*= //p'
}

expect_place() {
    local what=$1 window=$2 want=$3 got
    got=$(geometry "$window")
    [[ $got == "$want" ]] || fail "$what $window is at ${got:-nowhere}, not at $want"
}
expect_type() {
    local what=$1 window=$2 want=$3 got
    got=$(window_type "$window")
    [[ $got == "$want" ]] || fail "$what $window has window type ${got:-none}, not $want"
}
expect_only_window() {
    local title=$1 window=$2 all
    all=$(visible_windows '.' | tr '\n' ' ')
    [[ $all == "$window " ]] || fail "visible windows are ${all:-none}, not only $window ($title)"
}

# A click at a point of a window's client area. xdotool places the pointer
# relative to the window given, which is the client window inside openbox's
# frame, so these are the tool's own coordinates.
click() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
# Keys go to whichever window has the focus, the way a user's do, so the
# window meant to get them must be the active one first.
press() {
    local window=$1
    shift
    wait_for "window $window to get the focus" 20 active_is "$window"
    xdotool key "$@"
}
