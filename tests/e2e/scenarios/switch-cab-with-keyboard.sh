#!/bin/bash
# The keyboard alone switches the cab, and the title bar's close button ends
# the tool.
source "$(dirname "$0")/../harness.sh"

start_program
expect_main_window

# The list has the focus: Home picks its first entry, two Downs the third.
press "$main" Home Down Down Tab space
expect_cab_changed "487 Cab"

wmctrl -i -c "$main"
expect_all_ended "the window manager closed the main window"
expect_only_switch "487 Cab"
