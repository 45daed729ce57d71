#!/bin/bash
# "Exit" neither waits for a running script nor stops it.
source "$(dirname "$0")/../harness.sh"

cat >"$work/483.bat" <<'SCRIPT'
echo yes >started
until [ -e go-on ]; do sleep 0.05; done
echo "still talking"
echo yes >finished
SCRIPT

start_program
expect_main_window
click "$main" "${entry_483[@]}"
click "$main" "${go_button[@]}"
wait_for "the script to start" 30 file_reads "$work/started" yes
dismiss_box Information

click "$main" "${exit_button[@]}"
expect_program_ended '"Exit"'

touch "$work/go-on"
wait_for "the script to run on to its end" 20 file_reads "$work/finished" yes
