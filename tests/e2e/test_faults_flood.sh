#!/usr/bin/env bash
# Damaged datagrams (0 to 1500 random bytes, frames starting with 0, runs of replies) from an
# endpoint and from an address that is none, while the operator works: every frame the panel
# sends stays correct, and it answers the controls afterwards.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init
write_profile
cam_start cam "$CAM1_ADDR"
panel_start
panel_wait_main

# Until stopped, so the presses happen while it runs.
flood_start from_endpoint udp "$CAM1_ADDR" 0 1
flood_start from_stranger udp "$STRANGER_ADDR" 0 2
# Pad presses while the flood runs; each press and release is one motion and one stop.
sent=0
for button in Left Right Up Down; do
    press "$MAIN_WIN" Vostrel "$button"
    cam_wait_frames cam $((sent + 1)) || fail "no motion frame for $button during the flood"
    release
    cam_wait_frames cam $((sent + 2)) || fail "no stop for $button during the flood"
    sent=$((sent + 2))
done
for flood in from_endpoint from_stranger; do
    alive "${NAMED_PID[$flood]}" || fail "the flood $flood ended before the presses did"
    stop_named "$flood"
    note "$flood: $(cat "$WORK/$flood.log")"
done
expect_frames cam 1 "pad frames during the flood" \
    "$LEFT_FRAME" "$STOP_FRAME" "FF 01 00 02 1F 00 22" "$STOP_FRAME" \
    "FF 01 00 08 00 1F 28" "$STOP_FRAME" "FF 01 00 10 00 1F 30" "$STOP_FRAME"

note "after the flood"
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam $((sent + 1)) || fail "no frame after the flood"
release
send_marker
cam_wait_frames cam $((sent + 3)) || fail "the panel stopped answering after the flood"
expect_frames cam $((sent + 1)) "a valid frame after the flood" "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"
window_gone Ошибка && window_gone dravent || fail "a message box appeared"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
