#!/usr/bin/env bash
# The serial device vanishes while open (the far side of the pty ends mid-stream): the panel
# keeps running, does not spin, and the next save in the configuration dialog opens the
# device again.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

# CPU seconds (user + system, in clock ticks) the panel has used so far.
panel_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PANEL_PID/stat"; }

# The reader that lost its device must not turn into a busy loop: over one second of wall
# time an idle panel uses far less than half a second of CPU.
expect_idle() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(panel_cpu_ticks)
    sleep 1
    after=$(panel_cpu_ticks)
    [ $((after - before)) -lt $((hz / 2)) ] && note "ok: idle after the loss" ||
        fail "the panel used $((after - before)) ticks of $hz in one second after the loss"
}

# Saves the configuration unchanged: the port is released and opened again.
reconfigure() {
    click "$MAIN_WIN" Vostrel Configure
    local config
    config=$(window_wait Конфигурация 10) || die "the configuration dialog did not open"
    click "$config" Конфигурация Save
    wait_for 10 window_gone Конфигурация || fail "the configuration dialog did not close"
}

has_frame() { cam_frames "$1" | grep -qx "$2"; }

note "both links: the device vanishes while frames are relayed"
cam_start cam "$CAM1_ADDR"
pty_start
write_profile FlagCom=1 FlagLan=1 Ports/COM1="$WORK/com1"
panel_start
panel_wait_main
relayed="FF 02 00 02 20 00 24"
( while pty_write "$relayed" 2>/dev/null; do sleep 0.005; done ) &
writer=$!
E2E_PIDS+=("$writer")
cam_wait_frames cam 5 || fail "the stream was not relayed"
pty_stop
wait_for 5 eval '! alive "$writer"' || stop_pid "$writer"
expect_idle
send_marker
wait_for 10 has_frame cam "$MENU_FRAME" || fail "the panel stopped answering after the loss"
others=$(cam_frames cam | grep -vx "$relayed" | grep -vx "$MENU_FRAME")
[ -z "$others" ] || fail "damaged frames were relayed:"$'\n'"$others"

pty_start
reconfigure
after="FF 03 00 04 20 00 27"
pty_write "$after"
wait_for 10 has_frame cam "$after" && note "ok: relayed again after the reopen" ||
    fail "the reopened device was not read"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
stop_named cam
pty_stop

note "serial link only: a frame to a vanished device"
pty_start
cam_serial_start line
write_profile FlagCom=1 FlagLan=0 Ports/COM1="$WORK/com1"
panel_start
panel_wait_main
send_marker
cam_wait_frames line 1 || fail "the menu frame did not reach the serial line"
pty_stop
wait_for 5 eval '! alive "${NAMED_PID[line]}"' || stop_named line
send_marker
close_box Ошибка 15 && note "ok: the write failure was reported" || fail "no box for the failed write"
expect_idle

pty_start
cam_serial_start line
reconfigure
send_marker
cam_wait_frames line 1 || fail "the reopened serial line got nothing"
expect_frames line 1 "the reopened line carries frames" "$MENU_FRAME"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
