#!/bin/bash
# After the report of an error that no handler catches, the tool still works.
source "$(dirname "$0")/../harness.sh"

rm "$work/restore.bat"
start_program
expect_main_window

click "$main" "${restore_button[@]}"
dismiss_box "Varlo Settings and Information"

click "$main" "${entry_483[@]}"
click "$main" "${go_button[@]}"
expect_cab_changed "483 Cab"
