# shellcheck shell=bash
# The X display and the window manager that a scenario runs in.

# A private display with its own cookie, so that nothing else on the machine
# can draw on it or press keys in it.
start_display() {
    local cookie xvfb display
    export XAUTHORITY=$tmp/Xauthority
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server takes the cookie from the file whatever display the entry names;
    # the clients' entry is added once the server has said which display it got.
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp -auth "$XAUTHORITY" \
        3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    xvfb=$!
    display_ready() {
        alive "$xvfb" || fail "Xvfb ended at start"
        grep -qx '[0-9]\+' "$tmp/display"
    }
    wait_for "Xvfb to choose a display" 30 display_ready
    display=:$(cat "$tmp/display")
    xauth -q -f "$XAUTHORITY" add "$display" . "$cookie"
    export DISPLAY=$display
    display_open() { xwininfo -root >/dev/null 2>&1; }
    wait_for "display $DISPLAY to accept clients" 20 display_open
    log "Xvfb $xvfb serves display $DISPLAY"
}

# Openbox with its own defaults, not a user's settings.
start_window_manager() {
    export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
    export XDG_RUNTIME_DIR=$tmp/runtime
    mkdir -m 700 "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    local openbox=$!
    wm_ready() {
        alive "$openbox" || fail "openbox ended at start"
        wmctrl -m >/dev/null 2>&1
    }
    wait_for "openbox to manage the display" 30 wm_ready
    log "openbox $openbox manages the display"
}
