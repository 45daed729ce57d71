#!/bin/bash
# A click on an entry and one on "Go" run that cab's script, once.
source "$(dirname "$0")/../harness.sh"

start_program
expect_main_window

click "$main" "${entry_483[@]}"
click "$main" "${go_button[@]}"
expect_cab_changed "483 Cab"

click "$main" "${exit_button[@]}"
expect_all_ended '"Exit"'
expect_only_switch "483 Cab"
