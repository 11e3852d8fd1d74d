#!/usr/bin/env bash
# The profile file of the real binary: the first run writes the defaults; "Выход" writes the
# window's position and opacity; Escape writes neither.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

expect_value() {
    local got
    got=$(profile_value "$1") || got="(absent)"
    [ "$got" = "$2" ] || fail "profile $1 is '$got', expected '$2'"
}

note "first run on an empty profile"
panel_start
panel_wait_main
# The defaults are written before the window exists, each one stored at once.
expect_default_settings
eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"
[ "$X,$Y" = "1,1" ] || fail "first run placed the window at $X,$Y"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
expect_value Hue 220

# Moves the window (no window manager: the request is carried out as given) and waits until
# the panel has seen it.
move_main() {
    xdotool windowmove "$MAIN_WIN" "$1" "$2"
    wait_for 5 eval '[ "$(xdotool getwindowgeometry --shell "$MAIN_WIN" | grep -c "^[XY]=")" = 2 ] &&
        xdotool getwindowgeometry --shell "$MAIN_WIN" | grep -qx "X='"$1"'"' ||
        fail "the window did not move"
}

faded_to() { [ "$(window_opacity "$MAIN_WIN")" = "$(opacity_of_level "$1")" ]; }

note "Выход after a move and one Shift+'+'"
write_profile Left=40 Top=30 Hue=200
panel_start
panel_wait_main
eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"
[ "$X,$Y" = "40,30" ] || fail "the window opened at $X,$Y instead of the profile's 40,30"
wait_for 10 faded_to 200 || fail "the window did not fade in to 200"
move_main 300 200
keys_to "$MAIN_WIN" shift+plus   # the level steps from 200 to 205
click "$MAIN_WIN" Vostrel Exit
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
expect_value Left 300
expect_value Top 200
expect_value Hue 205
expect_value IPAddress "$CAM1_ADDR"
note "checked Left, Top, Hue after Выход"

note "Escape after a move writes nothing"
panel_start
panel_wait_main
wait_for 10 faded_to 205 || fail "the window did not fade in to 205"
move_main 500 400
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
expect_value Left 300
expect_value Top 200
expect_value Hue 205
note "checked Left, Top, Hue after Escape"
