#!/bin/bash
# The first window is the splash, and it gives way to the main window.
source "$(dirname "$0")/../harness.sh"

start_program

splash=''
splash_appeared() {
    alive "$runner" || fail "the program ended at start"
    splash=$(visible_windows "$main_title" | sort -n | sed -n 1p)
    [[ -n $splash ]]
}
wait_for "the first window" 60 splash_appeared
expect_type "the first window" "$splash" UTILITY
expect_place "splash" "$splash" "$splash_place"

expect_main_window "$splash"

click "$main" "${exit_button[@]}"
expect_all_ended '"Exit"'
