#!/usr/bin/env bash
# A camera of the camera table on a COM port of its own, driven by the Windows panel under Wine:
# COM2 is the prefix's com2 linked to a pty (as COM1 is), a Pelco D camera at 2400 bit/s on its
# far end, beside the configured line on COM1 with a camera of its own. A held Left on the
# table's number reaches the COM2 camera alone, its release stops it; the configured line gets
# only the number the table does not list.
# Run by scripts/windows/test.sh with the Wine overlay.
source "$(dirname "$0")/../lib.sh"
e2e_init "$@"
net_init

# A pty pair in the panel's namespace: the prefix's com2 is the panel's end, the camera the other.
com2_start() {
    ip netns exec "$PANEL_NS" socat "pty,raw,echo=0,link=$WORK/com2" \
        "pty,raw,echo=0,link=$WORK/com2.cam" 2>>"$WORK/socat.log" &
    E2E_PIDS+=($!)
    wait_for 10 eval '[ -e "$WORK/com2" ] && [ -e "$WORK/com2.cam" ]' || die "no pty pair for COM2"
    ln -sfn "$WORK/com2" "$WINEPREFIX/dosdevices/com2" || die "cannot map COM2"
}

# A value into the registry of the panel's prefix: reg_value NAME TYPE DATA, in [Cameras].
reg_value() {
    in_panel_ns wine reg add 'HKCU\Software\Kelmora\dravent\Cameras' /v "$1" /t "$2" /d "$3" /f \
        >/dev/null 2>&1 || die "cannot write Cameras\\$1"
}

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

# The profile first: Wine's first start in the prefix maps com1 to a device of its own.
write_profile FlagCom=1 FlagLan=0
# Camera 3 as the cameras' window keeps it.
reg_value Cameras REG_SZ 3
reg_value Camera3Name REG_SZ D
reg_value Camera3Kind REG_SZ pelcoD
reg_value Camera3WireAddress REG_DWORD 3
reg_value Camera3Link REG_SZ serial
reg_value Camera3Port REG_SZ COM2
reg_value Camera3BaudRate REG_DWORD 2400
reg_value Camera3Rts REG_DWORD 1
pty_start
com2_start
cam_serial_start cfg
cam_run camD "$PANEL_NS" --serial "$WORK/com2.cam" --baud 2400
panel_start
panel_wait_main

set_device 3
press "$MAIN_WIN" Vostrel Left
cam_wait_frames camD 1 || fail "no frame on COM2"
release
cam_wait_frames camD 2 || fail "no stop on COM2"
set_device 1
send_marker
cam_wait_frames cfg 1 || fail "the configured line lost device 1"

expect_frames camD 1 "the COM2 camera gets camera 3's move and stop alone" \
    "FF 03 00 04 1F 00 26" "FF 03 00 00 00 00 03"
expect_frames cfg 1 "the configured COM1 gets only the number the table does not list" \
    "$MENU_FRAME"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
