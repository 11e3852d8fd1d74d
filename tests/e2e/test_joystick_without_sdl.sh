#!/usr/bin/env bash
# The panel without a loadable SDL: a stick is plugged in and the drive is on, so the panel tries
# to load SDL, but the library it finds first (LD_LIBRARY_PATH) is no library. It starts all the
# same, logs why, drives the camera from the pad, reads nothing from the stick, and its joystick
# window (from the context menu) says that SDL cannot be loaded (E2E_SHOTS keeps a screenshot).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/joystick/stick.sh"
stick_test_init "$@"
write_profile
cam_start cam "$CAM1_ADDR"

broken=$WORK/broken-sdl
mkdir "$broken" && echo "not a library" >"$broken/libSDL2-2.0.so.0" || die "cannot make the broken SDL"
stick_plug
LD_LIBRARY_PATH=$broken with_stick panel_start
panel_wait_main

note "it starts and says why there is no joystick"
wait_for 10 grep -q "SDL: .*libSDL2-2.0.so.0" "$WORK/panel.log" ||
    fail "the log does not say why SDL is not there"
grep -q "SDL: .*libSDL2-2.0.so.0" "$WORK/panel.log" && note "log: $(grep -m1 'SDL: ' "$WORK/panel.log")"

note "the pad drives the camera; the stick drives nothing"
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam 1 || fail "no frame while Left is held"
release
cam_wait_frames cam 2 || fail "no stop after letting go of Left"
stick_move X=32767
send_marker
cam_wait_frames cam 3 || fail "the marker did not arrive"
expect_frames cam 1 "the pad's press and stop, then the marker alone" \
    "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"
stick_held_by "$PANEL_PID" && fail "the panel holds the stick without SDL"

note "the joystick window opens and says why"
# The menu's last two entries are the joystick's: the window, then the switch.
keys_to "$MAIN_WIN" Menu Up Up Return
joystick=$(window_wait "Джойстик" 10) || die "the joystick window did not open"
grep -c "SDL: " "$WORK/panel.log" | grep -qx 1 || fail "the failure was not logged once"
if [ -n "${E2E_SHOTS:-}" ]; then import -window root "$E2E_SHOTS/joystick-without-sdl.png"; fi
keys_to "$joystick" Escape
wait_for 5 window_gone "Джойстик" || fail "the joystick window did not close"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 || fail "the panel did not end after Escape"
[ "${PANEL_STATUS:-}" = 0 ] || fail "exit status $PANEL_STATUS"
