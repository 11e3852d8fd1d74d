#!/usr/bin/env bash
# Driving from the keyboard: an arrow key held sends one pan and its release one stop, as a held
# pad button does. The first hold stays under the server's auto-repeat delay (660 ms); the
# second outlasts it: the panel asks the server for detectable auto-repeat, so the repeats come
# as presses without releases and still send nothing more.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init
write_profile
cam_start cam "$CAM1_ADDR"
QT_LOGGING_RULES="dravent.input.debug=true" QT_FORCE_STDERR_LOGGING=1 panel_start
panel_wait_main
grep -q "detectable auto-repeat granted; held keys repeat as presses" "$WORK/panel.log" ||
    fail "the panel did not get detectable auto-repeat:"$'\n'"$(cat "$WORK/panel.log")"

note "hold the Left arrow, release it"
xdotool windowfocus --sync "$MAIN_WIN" 2>/dev/null || xdotool windowfocus "$MAIN_WIN"
xdotool keydown Left
cam_wait_frames cam 1 || fail "no frame while Left is held"
xdotool sleep 0.4 keyup Left
cam_wait_frames cam 2 || fail "no stop after the release"
send_marker
cam_wait_frames cam 3 || fail "the marker did not arrive"
expect_frames cam 1 "one pan left at speed 49, one stop" "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"

note "hold the Left arrow past the auto-repeat delay, release it"
xdotool keydown Left
cam_wait_frames cam 4 || fail "no frame while Left is held"
xdotool sleep 1.5 keyup Left
cam_wait_frames cam 5 || fail "no stop after the release"
send_marker
cam_wait_frames cam 6 || fail "the marker did not arrive"
expect_frames cam 4 "a long hold: one pan left, one stop" "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 || fail "the panel did not end after Escape"
[ "${PANEL_STATUS:-}" = 0 ] || fail "exit status $PANEL_STATUS"
