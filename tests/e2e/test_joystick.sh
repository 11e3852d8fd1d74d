#!/usr/bin/env bash
# The panel's joystick drive through SDL's own Linux back-end: a simulated stick
# (tests/e2e/joystick) plugged in after start drives the camera in its namespace with the
# default mapping (axis 0 pans, dead zone 0.12). At rest it sends nothing; full deflection pans
# at the top speed; the return to centre sends one stop; letting go of a pad button while the
# stick is deflected sends the stick's motion again; unplugging mid-motion sends one stop;
# plugged in again, it drives again, all without a restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/joystick/stick.sh"
stick_test_init "$@"
write_profile
cam_start cam "$CAM1_ADDR"
with_stick panel_start
panel_wait_main

RIGHT_FULL="FF 01 00 02 3F 00 42"
LEFT_FULL="FF 01 00 04 3F 00 44"

SEEN=0          # frames the camera has had
SECTION_FROM=1  # the first frame of the section under way

# A section starts from the frames the camera has had, so a fault in one is reported there alone.
section() {
    note "$1"
    SEEN=$(cam_frame_count cam)
    SECTION_FROM=$((SEEN + 1))
}

# Runs a command, then waits for the camera's next frame. The stick's position is read every
# poll, so the test waits for each frame before the next change, which would otherwise win.
frame_after() {
    local what=$1
    shift
    "$@"
    SEEN=$((SEEN + 1))
    cam_wait_frames cam "$SEEN" || fail "$what"
}

# Sends the marker, then checks the section's frames are exactly the given ones and the marker.
expect_section() {
    local what=$1
    shift
    frame_after "the marker did not arrive" send_marker
    expect_frames cam "$SECTION_FROM" "$what" "$@" "$MENU_FRAME"
}

section "plug the stick in after start; at rest it sends nothing"
stick_plug
wait_for 10 stick_held_by "$PANEL_PID" || fail "the panel did not open the stick"
expect_section "a stick at rest sends nothing"

section "full right, back to centre"
frame_after "no frame for the deflected stick" stick_move X=32767
frame_after "no stop on the return to centre" stick_move X=0
expect_section "pan right at speed 0x3F, then one stop" "$RIGHT_FULL" "$STOP_FRAME"

section "the pad and the stick share the camera: letting go of a pad button hands it back"
frame_after "no frame for the deflected stick" stick_move X=32767
frame_after "no frame while Left is held" press "$MAIN_WIN" Vostrel Left
frame_after "no stop after letting go of Left" release
frame_after "the stick's motion did not come back" true
frame_after "no stop on the return to centre" stick_move X=0
expect_section "the stick, the pad over it, its stop, the stick again, one stop" \
    "$RIGHT_FULL" "$LEFT_FRAME" "$STOP_FRAME" "$RIGHT_FULL" "$STOP_FRAME"

section "full right, then unplug mid-motion"
frame_after "no frame for the deflected stick" stick_move X=32767
frame_after "no stop on unplugging" stick_unplug
expect_section "pan right, then one stop on unplugging" "$RIGHT_FULL" "$STOP_FRAME"

section "plugged in again, it drives again"
stick_plug
wait_for 10 stick_held_by "$PANEL_PID" || fail "the panel did not open the stick again"
frame_after "no frame for the stick plugged in again" stick_move X=-32768
frame_after "no stop on the return to centre" stick_move X=0
expect_section "pan left at speed 0x3F, then one stop" "$LEFT_FULL" "$STOP_FRAME"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 || fail "the panel did not end after Escape"
[ "${PANEL_STATUS:-}" = 0 ] || fail "exit status $PANEL_STATUS"
