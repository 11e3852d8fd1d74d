#!/usr/bin/env bash
# The panel's joystick drive through SDL's own Linux back-end: a simulated stick
# (tests/e2e/joystick) plugged in after start drives the camera in its namespace with the
# default mapping (axis 0 pans, dead zone 0.12). At rest it sends nothing; full deflection pans
# at the top speed; the return to centre sends one stop; unplugging mid-motion sends one stop;
# plugged in again, it drives again, all without a restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/joystick/stick.sh"
stick_private_mounts "$@"
e2e_init "$@"
STICK_SHIM=${E2E_EVDEV_SHIM:-$(dirname "$DRAVENT")/tests/e2e/joystick/libdravent_evdev_shim.so}
[ -f "$STICK_SHIM" ] || die "no evdev shim at $STICK_SHIM (the build makes it)"
stick_devices_init
net_init
write_profile
cam_start cam "$CAM1_ADDR"
with_stick panel_start
panel_wait_main

RIGHT_FULL="FF 01 00 02 3F 00 42"
LEFT_FULL="FF 01 00 04 3F 00 44"

# Moves the stick with CHANGES and waits for camera frame number COUNT.
move_and_wait() {
    local changes=$1 count=$2 what=$3
    # shellcheck disable=SC2086 # one word a change
    stick_move $changes
    cam_wait_frames cam "$count" || fail "$what"
}

# Sends the marker as frame number COUNT, then checks frames FROM.. are exactly the given ones.
expect_then_marker() {
    local count=$1 from=$2 what=$3
    shift 3
    send_marker
    cam_wait_frames cam "$count" || fail "the marker did not arrive"
    expect_frames cam "$from" "$what" "$@" "$MENU_FRAME"
}

note "plug the stick in after start; at rest it sends nothing"
stick_plug
wait_for 10 stick_held_by "$PANEL_PID" || fail "the panel did not open the stick"
expect_then_marker 1 1 "a stick at rest sends nothing"

note "full right, back to centre"
move_and_wait X=32767 2 "no frame for the deflected stick"
move_and_wait X=0 3 "no stop on the return to centre"
expect_then_marker 4 2 "pan right at speed 0x3F, then one stop" "$RIGHT_FULL" "$STOP_FRAME"

note "full right, then unplug mid-motion"
move_and_wait X=32767 5 "no frame for the deflected stick"
stick_unplug
cam_wait_frames cam 6 || fail "no stop on unplugging"
expect_then_marker 7 5 "pan right, then one stop on unplugging" "$RIGHT_FULL" "$STOP_FRAME"

note "plugged in again, it drives again"
stick_plug
wait_for 10 stick_held_by "$PANEL_PID" || fail "the panel did not open the stick again"
move_and_wait X=-32768 8 "no frame for the stick plugged in again"
move_and_wait X=0 9 "no stop on the return to centre"
expect_then_marker 10 8 "pan left at speed 0x3F, then one stop" "$LEFT_FULL" "$STOP_FRAME"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 || fail "the panel did not end after Escape"
[ "${PANEL_STATUS:-}" = 0 ] || fail "exit status $PANEL_STATUS"
