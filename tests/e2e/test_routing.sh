#!/usr/bin/env bash
# Which endpoint gets a frame: the group strings follow the device number, and with both links
# chosen a frame that arrives on the serial line leaves as one datagram to its address's
# endpoint.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

# Device 5 is served by endpoint 2; every other address by endpoint 1.
write_profile StringNum2=5 IPAddress2="$CAM2_ADDR"
cam_start cam1 "$CAM1_ADDR"
cam_start cam2 "$CAM2_ADDR"
panel_start
panel_wait_main

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

send_marker
cam_wait_frames cam1 1 || fail "device 1 frame did not reach endpoint 1"
set_device 5
send_marker
cam_wait_frames cam2 1 || fail "device 5 frame did not reach endpoint 2"
set_device 1
send_marker
cam_wait_frames cam1 2 || fail "device 1 frame did not come back to endpoint 1"
expect_frames cam1 1 "endpoint 1 gets only device 1" "$MENU_FRAME" "$MENU_FRAME"
expect_frames cam2 1 "endpoint 2 gets device 5" "FF 05 00 07 00 5F 6B"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"

note "both links: serial frames relayed to the LAN"
stop_named cam2
sink_start sink2 "$CAM2_ADDR"
pty_start
write_profile StringNum2=5 IPAddress2="$CAM2_ADDR" FlagCom=1 FlagLan=1 Ports/COM1="$WORK/com1"
panel_start
panel_wait_main
# Two frames in one write, for devices 7 and 5: each goes alone to its own endpoint.
expect_relayed "FF 05 00 04 20 00 29" "FF 07 00 04 20 00 2B FF 05 00 00 00 00 05" \
    $'7 FF 05 00 04 20 00 29\n7 FF 05 00 00 00 00 05' "FF 07 00 04 20 00 2B"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
