#!/bin/bash
# The history window takes the main window's place, and "Return", focused when
# it opens, brings back a main window that has forgotten the chosen cab.
source "$(dirname "$0")/../harness.sh"

start_program
expect_main_window
click "$main" "${entry_483[@]}"
click "$main" "${go_button[@]}"
expect_cab_changed "483 Cab"

click "$main" "${history_button[@]}"
expect_history_window "$main"
press "$history" Return
expect_main_window "$history"

# With no cab chosen, "Go" does nothing. Had it run a script, its modal box
# would keep "Exit" from ending the program.
click "$main" "${go_button[@]}"
click "$main" "${exit_button[@]}"
expect_all_ended '"Exit"'
expect_only_switch "483 Cab"
