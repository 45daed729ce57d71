# shellcheck shell=bash
# Sourced by every scenario. A scenario uses the built tool the way a user
# does, from outside its process: in a private X display with a real window
# manager, it watches the windows come and go, looks at where they are and
# presses keys and buttons in them.
#
#   scenarios/NAME.sh PROGRAM ADDON_FOLDER
#
# Once this is sourced, the display is up and $work holds a copy of the add-on
# folder, so that the cab scripts write their record there and not in the
# source tree. Whatever the scenario starts is ended when it exits.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PROGRAM ADDON_FOLDER" >&2
    exit 2
fi
program=$(realpath "$1")
addon=$(realpath "$2")

for piece in waiting processes display windows tool; do
    # shellcheck source=/dev/null
    source "$(dirname "${BASH_SOURCE[0]}")/harness/$piece.sh"
done

for tool in Xvfb xauth openbox xdotool wmctrl xwininfo xprop xev dbus-run-session; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/test.sh installs it"
done
[[ -x $program ]] || fail "no program at $program"
[[ -d $addon ]] || fail "no add-on folder at $addon"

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
    log "ended with status $status"
    exit "$status"
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/varlo-scenario.XXXXXX")
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT HUP

start_display
start_window_manager

# The tool works in its current folder: a copy of the add-on, without any
# record of an earlier choice.
work=$tmp/addon
cp -r "$addon" "$work"
rm -f "$work/current-cabview.txt" "$work/last-cabview.txt" "$work/cabview-log.txt"
