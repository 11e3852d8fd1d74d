#!/usr/bin/env bash
# The listening port is already taken in the panel's namespace: the set-up reports it in a box,
# the panel still sends, and once the port is free a reconfiguration listens again silently. Run
# in English too (E2E_LANG=en): the box and the dialog are found by their English captions.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init
write_profile
cam_start cam "$CAM1_ADDR"

# Another program holds the port on every address, without address reuse.
ip netns exec "$PANEL_NS" python3 -u -c '
import socket, sys, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("0.0.0.0", int(sys.argv[1])))
print("bound", flush=True)
time.sleep(3600)' "$PORT" >"$WORK/holder.log" 2>&1 &
holder=$!
E2E_PIDS+=("$holder")
wait_for 10 grep -q bound "$WORK/holder.log" || die "could not take the port"

panel_start
error=$(text_of Ошибка)
configuration=$(caption_of Конфигурация)
close_box "$error" 15 || fail "no error box \"$error\" for the taken port"
note "closed the box"
panel_wait_main
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam 1 || fail "no frame without a listener"
release
send_marker
cam_wait_frames cam 3 || fail "the panel stopped sending"
expect_frames cam 1 "frames still go out without a listener" "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"

note "free the port, reconfigure"
stop_pid "$holder"
click "$MAIN_WIN" Vostrel Configure
config=$(window_wait "$configuration" 10) || die "the configuration dialog did not open"
click "$config" "$configuration" Save
wait_for 10 window_gone "$configuration" || fail "the configuration dialog did not close"
# A box would be modal and hold the click back; the marker shows that none came.
send_marker
cam_wait_frames cam 4 || fail "the panel did not answer after the reconfiguration"
window_gone "$error" || fail "an error box after the port was freed"
ip netns exec "$PANEL_NS" ss -Hlun "sport = :$PORT" | grep -q . || fail "nothing listens on $PORT"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
