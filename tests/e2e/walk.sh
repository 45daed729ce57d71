#!/bin/bash
# Walks the built tool the way a user does, from outside its process: in a
# private X display with a real window manager, it watches the windows come
# and go, looks at where they are and presses keys and buttons in them.
#
#   walk.sh PROGRAM ADDON_FOLDER
#
# The program runs in a copy of the add-on folder, so that the cab scripts it
# starts write their record there and not in the source tree.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PROGRAM ADDON_FOLDER" >&2
    exit 2
fi
program=$(realpath "$1")
addon=$(realpath "$2")

missing=()
for tool in Xvfb xauth openbox xdotool wmctrl xwininfo xprop dbus-run-session; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]} > 0)); then
    echo "walk: FAILED: missing ${missing[*]}; install the Debian packages" \
        "xvfb xauth openbox xdotool wmctrl x11-utils dbus (scripts/setup.sh does)" >&2
    exit 1
fi
[[ -x $program ]] || { echo "walk: FAILED: no program at $program" >&2; exit 1; }
[[ -d $addon ]] || { echo "walk: FAILED: no add-on folder at $addon" >&2; exit 1; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }
started_ms=$(now_ms)
# Every wait ends by this many seconds after the start, well before CTest
# would kill the walk and leave its display behind.
budget_s=150

log() {
    local ms=$(($(now_ms) - started_ms))
    printf 'walk [%3d.%03ds] %s\n' $((ms / 1000)) $((ms % 1000)) "$*"
}
fail() {
    log "FAILED: $*"
    exit 1
}

# Everything this walk starts carries this mark in its environment, so that
# a process found later can be told to be ours before it is ended, and so that
# anything the program leaves running behind it can be found.
export VARLO_WALK_MARK="$$-$RANDOM$RANDOM"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varlo-walk.XXXXXX")
pids=()

ours() {
    grep -qzxF "VARLO_WALK_MARK=$VARLO_WALK_MARK" "/proc/$1/environ" 2>/dev/null
}
# What the kernel says of a process, from its state on: "S 1234 ...", with the
# state first and the parent's id second. Read from /proc, so that the walk
# does not need procps.
process_stat() {
    local line
    { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    echo "${line##*) }"
}
alive() {
    local stat
    stat=$(process_stat "$1") || return 1
    [[ $stat != Z* ]]
}
parent_of() {
    local stat
    stat=$(process_stat "$1") || return 1
    stat=${stat#* }
    echo "${stat%% *}"
}
command_of() {
    tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null || true
}
stop_process() {
    local pid=$1 i
    alive "$pid" && ours "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || return 0
        sleep 0.1
    done
    log "process $pid did not end on TERM; killing it"
    kill -KILL "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || return 0
        sleep 0.1
    done
}
# A process this walk's own shell started, directly or not; what is marked but
# not below it has been left behind by something, e.g. a daemon.
below_walk() {
    local pid=$1
    while ((pid > 1)); do
        pid=$(parent_of "$pid") || return 1
        [[ -n $pid ]] || return 1
        ((pid == $$)) && return 0
    done
    return 1
}
left_behind() {
    local file pid
    for file in $(grep -lzxF "VARLO_WALK_MARK=$VARLO_WALK_MARK" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        alive "$pid" && ! below_walk "$pid" && echo "$pid"
    done
    return 0
}

show_state() {
    log "windows on the display:"
    wmctrl -l -G -p 2>&1 | sed 's/^/    /' || true
    local w
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '    %s "%s" %s %s\n' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
            "$(geometry "$w")" "$(window_type "$w")"
    done
    local pid
    for pid in $(left_behind); do
        log "left behind by the program: process $pid: $(command_of "$pid")"
    done
    local file
    for file in "$tmp"/*.log; do
        [[ -s $file ]] || continue
        log "$(basename "$file"):"
        tail -n 30 "$file" | sed 's/^/    /'
    done
}

cleanup() {
    local status=$?
    set +e
    trap - EXIT
    ((status == 0)) || [[ -z ${DISPLAY:-} ]] || show_state
    # The program first, so that dbus-run-session sees it end and ends its bus
    # itself; then the rest, newest first.
    local i pid
    if [[ -n ${app:-} ]] && alive "$app"; then
        stop_process "$app"
        for ((i = 0; i < 50; i++)); do
            alive "$runner" || break
            sleep 0.1
        done
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop_process "${pids[i]}"
    done
    for pid in $(left_behind); do
        log "ending left-over process $pid: $(command_of "$pid")"
        stop_process "$pid"
    done
    rm -rf "$tmp"
    ((status == 0)) && log "passed" || log "failed with status $status"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT HUP

# Polls a check every 0.1 s until it holds, for at most the given seconds.
wait_for() {
    local what=$1 limit=$2
    shift 2
    local deadline=$(($(now_ms) + limit * 1000)) last=$((started_ms + budget_s * 1000))
    ((deadline < last)) || deadline=$last
    until "$@"; do
        (($(now_ms) < deadline)) || fail "gave up after ${limit}s waiting for $what"
        sleep 0.1
    done
}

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
file_reads() { [[ -f $1 && $(cat "$1") == "$2" ]]; }
# The cab scripts add a line to this record each time one runs.
record_lines() {
    if [[ -f $work/cabview-log.txt ]]; then
        wc -l <"$work/cabview-log.txt"
    else
        echo 0
    fi
}
record_has() { (($(record_lines) >= $1)); }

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

main_title='^Varlo Settings and Information$'
history_title='^Varlo History and Information$'
main_place='271,162 501x484'
splash_place='271,142 512x553'
history_place='286,67 476x751'
# Centres of the controls, in the main window's client coordinates. The list
# is 69 px tall with a 2 px frame and five rows, so a row is 13 px; the second
# row's middle is 328 + 2 + 13 + 6.
list_x=200
list_second_row_y=349
go_x=328 go_y=360
history_button_x=176 history_button_y=460
exit_x=368 exit_y=460

# The display: a private one with its own cookie, so that nothing else on the
# machine can draw on it or press keys in it.
export XAUTHORITY=$tmp/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes the cookie from the file whatever display the entry names;
# the clients' entry is added once the server has said which display it got.
touch "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
: >"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -auth "$XAUTHORITY" \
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

# The window manager: openbox with its own defaults, not a user's settings.
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
openbox=$!
wm_ready() {
    alive "$openbox" || fail "openbox ended at start"
    wmctrl -m >/dev/null 2>&1
}
wait_for "openbox to manage the display" 30 wm_ready
log "openbox $openbox manages the display"

# The tool works in its current folder: a copy of the add-on, without any
# record of an earlier choice.
work=$tmp/addon
cp -r "$addon" "$work"
rm -f "$work/current-cabview.txt" "$work/last-cabview.txt" "$work/cabview-log.txt"

# This walk is about the real display; whatever platform the other tests use.
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

runs=0
runner='' app=''
start_program() {
    runs=$((runs + 1))
    # Under its own session bus, so that nothing it asks of D-Bus outlives it.
    (cd "$work" && exec dbus-run-session -- "$program") >"$tmp/varlo-$runs.log" 2>&1 &
    runner=$!
    pids+=("$runner")
    app=''
    log "run $runs: started the program under dbus-run-session $runner"
}
# The program's process, from the process id on one of its windows; it must be
# dbus-run-session's child, not some other program on the display.
owner_of() {
    xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/.*= //p'
}
take_app_from() {
    local window=$1 owner
    owner=$(owner_of "$window")
    [[ -n $owner && $(parent_of "$owner") == "$runner" ]] ||
        fail "window $window belongs to process ${owner:-none}, not to the program under $runner"
    if [[ -z $app ]]; then
        app=$owner
        pids+=("$app")
    fi
    [[ $owner == "$app" ]] || fail "window $window belongs to process $owner, not to the program's $app"
}

# Waits for the main window and checks it; with the splash, when it was seen,
# gone. Sets main to the window's id.
main=''
expect_main_window() {
    local before=${1:-}
    main_appeared() {
        local w
        for w in $(visible_windows "$main_title"); do
            [[ $w != "$before" && $(window_type "$w") == NORMAL ]] && main=$w && return 0
        done
        return 1
    }
    main=''
    wait_for "the main window" 60 main_appeared
    expect_type "main window" "$main" NORMAL
    expect_place "main window" "$main" "$main_place"
    take_app_from "$main"
    log "main window $main is at $(geometry "$main")"
}

only_visible() { [[ $(visible_windows '.' | tr '\n' ' ') == "$1 " ]]; }
expect_only_window() {
    local title=$1 window=$2 all
    all=$(visible_windows '.' | tr '\n' ' ')
    [[ $all == "$window " ]] || fail "visible windows are ${all:-none}, not only $window ($title)"
}

# Checks what "Go" did with a cab chosen: the cab's script ran once, and the
# message box says so and closes with Return. Takes the number of lines the
# scripts' record had before.
expect_cab_changed() {
    local cab=$1 before=$2 box='' added
    wait_for "current-cabview.txt to read \"$cab\"" 30 file_reads "$work/current-cabview.txt" "$cab"
    wait_for "the $cab script to add to cabview-log.txt" 30 record_has $((before + 1))
    box_appeared() {
        box=$(visible_windows '^Information$')
        [[ -n $box ]]
    }
    wait_for 'the "Information" message box' 30 box_appeared
    [[ $box != *$'\n'* ]] || fail "more than one \"Information\" box: $(echo $box)"
    expect_type '"Information" box' "$box" DIALOG
    xprop -id "$box" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL ||
        fail "the \"Information\" box $box is not modal"
    xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "$(printf '0x%x' "$main")\$" ||
        fail "the \"Information\" box $box does not belong to the main window $main"
    log "\"Information\" box $box at $(geometry "$box"), current-cabview.txt reads \"$cab\""
    press "$box" Return
    wait_for 'the "Information" box to close' 20 hidden "$box"
    wait_for "the main window to get the focus back" 20 active_is "$main"
    expect_place "main window" "$main" "$main_place"
    added=$(tail -n +$((before + 1)) "$work/cabview-log.txt")
    [[ $added == *"switched to $cab" && $added != *$'\n'* ]] ||
        fail "a script run was expected to add one line for $cab to cabview-log.txt; it added: $added"
    log "closed the \"Information\" box with Return"
}

expect_ended() {
    local how=$1 status=0
    wait_for "the program to end" 30 eval '! alive "$runner"'
    wait "$runner" || status=$?
    ((status == 0)) || fail "the program ended with status $status after $how"
    no_windows_left() {
        [[ -z $(xdotool search --pid "$app" 2>/dev/null) && -z $(wmctrl -l 2>/dev/null) ]]
    }
    wait_for "the program's windows to go" 20 no_windows_left
    alive "$app" && fail "the program's process $app is still running after $how"
    # dbus-run-session ends its bus as it ends, without waiting for it.
    nothing_left_behind() { [[ -z $(left_behind) ]]; }
    wait_for "every process the program started to end" 10 nothing_left_behind
    log "the program ended with status 0 after $how; none of its windows is left"
}

# First walk: splash, main window, a cab change, the history and back, Exit.
start_program

# The splash shows for a fraction of a second, so this looks often and takes
# the place and type of the first window with the title at once, before the
# hand-over can take it away.
splash='' splash_at='' splash_type='' splash_seen_ms=0 splash_last_ms=0 next_window=''
look_for_splash() {
    local w
    for w in $(visible_windows "$main_title" | sort -n); do
        if [[ -z $splash ]]; then
            splash=$w
            splash_type=$(window_type "$w")
            splash_at=$(geometry "$w")
            splash_seen_ms=$(now_ms)
            splash_last_ms=$splash_seen_ms
        elif [[ $w == "$splash" ]]; then
            splash_last_ms=$(now_ms)
        else
            next_window=$w
        fi
    done
    [[ -n $next_window ]] || { [[ -n $splash ]] && gone "$splash"; }
}
deadline=$(($(now_ms) + 60000))
until look_for_splash; do
    (($(now_ms) < deadline)) || fail "the program showed no window in 60s"
    alive "$runner" || fail "the program ended at start"
    sleep 0.02
done
if [[ $splash_type != UTILITY || $splash_at != "$splash_place" ]]; then
    fail "the first window, $splash, was a $splash_type window at $splash_at, not the" \
        "splash (a UTILITY window at $splash_place); was the splash too short to be seen?"
fi
log "splash $splash ($splash_type) was at $splash_at, seen for about $((splash_last_ms - splash_seen_ms)) ms"

expect_main_window
wait_for "the splash $splash to be destroyed" 20 gone "$splash"
expect_only_window "main window" "$main"
log "the splash is gone"

# Choose "483 Cab" with the mouse and press "Go".
wait_for "the main window to get the focus" 20 active_is "$main"
before=$(record_lines)
click "$main" "$list_x" "$list_second_row_y"
click "$main" "$go_x" "$go_y"
log "clicked the second row of the list and \"Go\""
expect_cab_changed "483 Cab" "$before"

# The history window takes the main window's place, and "Return", focused when
# it opens, brings back a new main window.
click "$main" "$history_button_x" "$history_button_y"
log "clicked \"Varlo Information and History\""
history=''
history_appeared() {
    history=$(visible_windows "$history_title")
    [[ -n $history ]]
}
wait_for "the history window" 30 history_appeared
expect_type "history window" "$history" NORMAL
expect_place "history window" "$history" "$history_place"
wait_for "the main window $main to be destroyed" 20 gone "$main"
expect_only_window "history window" "$history"
log "history window $history is at $(geometry "$history"); the main window is gone"

old_main=$main
press "$history" Return
log "pressed Return in the history window"
expect_main_window "$old_main"
wait_for "the history window $history to be destroyed" 20 gone "$history"
expect_only_window "main window" "$main"
log "the history window is gone"

# The new main window has no cab chosen, so "Go" does nothing. Had it run a
# script, its modal message box would keep "Exit" from ending the program.
before=$(record_lines)
wait_for "the main window to get the focus" 20 active_is "$main"
click "$main" "$go_x" "$go_y"
click "$main" "$exit_x" "$exit_y"
log "clicked \"Go\" with no cab chosen, then \"Exit\""
expect_ended '"Exit"'
(($(record_lines) == before)) && file_reads "$work/current-cabview.txt" "483 Cab" ||
    fail "\"Go\" with no cab chosen ran a script: $(tail -n 1 "$work/cabview-log.txt")"

# Second walk: choose a cab with the keyboard alone, then close the window
# through the window manager, as with its title bar's close button.
start_program
expect_main_window
# Keys typed while the splash goes could follow the focus elsewhere.
wait_for "the splash to go" 20 only_visible "$main"
# The list has the focus: Home picks its first entry, two Downs the third.
before=$(record_lines)
press "$main" Home Down Down Tab space
log "pressed Home, Down, Down, Tab and Space in the main window"
expect_cab_changed "487 Cab" "$before"
wmctrl -i -c "$main"
log "asked the window manager to close the main window $main"
expect_ended "the window manager closed the main window"
