#!/bin/bash
# Input that piled up on a busy machine hands over once and does nothing else.
source "$(dirname "$0")/../harness.sh"

start_program
expect_main_window
click "$main" "${entry_483[@]}"

kill -STOP "$app"
click "$main" "${history_button[@]}"
click "$main" "${history_button[@]}"
click "$main" "${go_button[@]}"
kill -CONT "$app"
expect_history_window "$main"

kill -STOP "$app"
press "$history" Return Return Return
kill -CONT "$app"
expect_main_window "$history"

click "$main" "${exit_button[@]}"
expect_all_ended '"Exit"'
[[ ! -e $work/cabview-log.txt ]] || fail "the click on \"Go\" ran a script"
