#!/usr/bin/env bash
# Pelco P chosen: a held "Left" reaches the camera as one pan left and one stop in Pelco P,
# and with both links chosen every whole 8-byte frame that arrives on the serial line leaves
# as one datagram to the endpoint of its address + 1; strays and a bad check byte are dropped.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

P_LEFT="A0 00 00 04 1F 00 AF 14"
P_STOP="A0 00 00 00 00 00 AF 0F"
P_MENU="A0 00 00 07 00 5F AF 57"

note "hold Left with Pelco P chosen"
write_profile Protocol=1
cam_start cam1 "$CAM1_ADDR"
panel_start
panel_wait_main
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam1 1 || fail "no frame while Left is held"
release
cam_wait_frames cam1 2 || fail "no stop after the release"
send_marker
cam_wait_frames cam1 3 || fail "the marker did not arrive"
expect_frames cam1 1 "one pan left and one stop, in Pelco P" "$P_LEFT" "$P_STOP" "$P_MENU"
grep -q 'P addr 0 pan left speed 31' "$WORK/cam1.log" && note "ok: the camera read Pelco P" ||
    fail "the camera did not read the pan left as Pelco P"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"

note "both links, Pelco P: serial frames relayed whole to the LAN"
# Device 5 (address 4) is served by endpoint 2; every other device by endpoint 1.
sink_start sink2 "$CAM2_ADDR"
pty_start
write_profile Protocol=1 StringNum2=5 IPAddress2="$CAM2_ADDR" FlagCom=1 FlagLan=1 \
    Ports/COM1="$WORK/com1"
panel_start
panel_wait_main
# Strays, a frame with a bad check byte, then frames for devices 7 and 5 in one write.
expect_relayed "A0 04 00 04 20 00 AF 2F" \
    "01 02 A0 04 00 00 00 00 AF 0C A0 06 00 04 20 00 AF 2D A0 04 00 00 00 00 AF 0B" \
    $'8 A0 04 00 04 20 00 AF 2F\n8 A0 04 00 00 00 00 AF 0B' "A0 06 00 04 20 00 AF 2D"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
