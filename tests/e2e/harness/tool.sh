# shellcheck shell=bash disable=SC2034
# What the scenarios know of the tool: its windows, its controls and the
# record that the demo add-on's scripts keep.

main_title='^Varlo Settings and Information$'
history_title='^Varlo History and Information$'
main_place='271,162 501x484'
splash_place='271,142 512x553'
history_place='286,67 476x751'

# Centres of the controls, in the main window's client coordinates. The list
# is 69 px tall with a 2 px frame and five rows, so a row is 13 px; the second
# row's middle is 328 + 2 + 13 + 6.
entry_483=(200 349)
go_button=(328 360)
restore_button=(328 336)
history_button=(176 460)
exit_button=(368 460)

# Process ids of the program and of the dbus-run-session that runs it, and the
# ids of the windows last seen.
app='' runner='' main='' history='' box=''

file_reads() { [[ -f $1 && $(cat "$1") == "$2" ]]; }

start_program() {
    # The real display at its own scale, whatever the other tests use.
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
    # Under its own session bus, so that nothing it asks of D-Bus outlives it.
    (cd "$work" && exec dbus-run-session -- "$program") >"$tmp/varlo.log" 2>&1 &
    runner=$!
    pids+=("$runner")
    log "started the program under dbus-run-session $runner"
}
# The program's process, from the process id on one of its windows; it must be
# dbus-run-session's child, not some other program on the display.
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

# Waits until a window of the given title and type is up, other than the one
# that the named variable holds, and puts its id into that variable.
await_window() {
    local variable=$1 title=$2 type=$3 previous=${!1}
    appeared() {
        local window
        alive "$runner" || fail "the program has ended"
        for window in $(visible_windows "$title"); do
            if [[ $window != "$previous" && $(window_type "$window") == "$type" ]]; then
                printf -v "$variable" %s "$window"
                return 0
            fi
        done
        return 1
    }
    wait_for "a $type window titled $title" 60 appeared
}

# Each waits for a new window of its kind and for the one before it, if given,
# to be destroyed, and checks that it stands alone, in its place, with the focus.
expect_main_window() {
    await_window main "$main_title" NORMAL
    expect_settled "main window" "$main" "$main_place" "$@"
}
expect_history_window() {
    await_window history "$history_title" NORMAL
    expect_settled "history window" "$history" "$history_place" "$@"
}
expect_settled() {
    local what=$1 window=$2 place=$3 previous=${4:-}
    expect_place "$what" "$window" "$place"
    take_app_from "$window"
    if [[ -n $previous ]]; then
        wait_for "window $previous to be destroyed" 20 gone "$previous"
    else
        wait_for "the splash to go" 20 only_visible "$window"
    fi
    expect_only_window "$what" "$window"
    wait_for "the $what to get the focus" 20 active_is "$window"
    log "$what $window is at $place"
}

# One modal box of that title is over the main window, and closes with Return.
dismiss_box() {
    local title=$1
    box=''
    await_window box "^$title\$" DIALOG
    [[ $(visible_windows '.' | wc -l) == 2 ]] || fail "more than one box is over the main window"
    [[ $(xprop -id "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the \"$title\" box is not modal"
    [[ $(xprop -id "$box" WM_TRANSIENT_FOR) == *" $(printf '0x%x' "$main")" ]] ||
        fail "the \"$title\" box does not belong to the main window $main"
    press "$box" Return
    wait_for "the \"$title\" box to close" 20 hidden "$box"
    wait_for "the main window to get the focus back" 20 active_is "$main"
    expect_place "main window" "$main" "$main_place"
    log "closed the \"$title\" box with Return"
}

# What the first "Go" of a scenario did: the cab's script ran once, and a box
# says so.
expect_cab_changed() {
    local cab=$1
    wait_for "current-cabview.txt to read \"$cab\"" 30 file_reads "$work/current-cabview.txt" "$cab"
    wait_for "the $cab script to add to cabview-log.txt" 30 test -s "$work/cabview-log.txt"
    dismiss_box Information
    expect_only_switch "$cab"
}
expect_only_switch() {
    local cab=$1 record
    record=$(cat "$work/cabview-log.txt")
    [[ $record == *"switched to $cab" && $record != *$'\n'* ]] ||
        fail "cabview-log.txt should hold one line, for $cab; it holds: $record"
    file_reads "$work/current-cabview.txt" "$cab" || fail "the cab view is no longer $cab"
}

expect_program_ended() {
    local how=$1 status=0
    wait_for "the program to end" 30 ended "$runner"
    wait "$runner" || status=$?
    ((status == 0)) || fail "the program ended with status $status after $how"
    no_windows_left() {
        [[ -z $(xdotool search --pid "$app" 2>/dev/null) && -z $(wmctrl -l 2>/dev/null) ]]
    }
    wait_for "the program's windows to go" 20 no_windows_left
    alive "$app" && fail "the program's process $app is still running after $how"
    log "the program ended with status 0 after $how; none of its windows is left"
}
expect_all_ended() {
    expect_program_ended "$1"
    # dbus-run-session ends its bus as it ends, without waiting for it.
    nothing_left_behind() { [[ -z $(left_behind) ]]; }
    wait_for "every process the program started to end" 10 nothing_left_behind
}
