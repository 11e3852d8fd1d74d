#!/usr/bin/env bash
# A held move on a dome with a watchdog: the simulator's Pelco D camera on a pty line of the
# camera table stops a drive that no frame renewed for 15 s, as real domes do. Camera 3 of the
# table renews its held frame every 5 s and pans on through a 20 s hold until the release;
# camera 5 on the same line, without renewal, stops by itself at 15 s although still held.
# One run: the two holds follow each other, the second only as long as it takes to see it stop.
# The state is read at the simulator (SIGUSR1 prints it); no timing is asserted in the panel.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

ip netns exec "$PANEL_NS" socat "pty,raw,echo=0,link=$WORK/dome" \
    "pty,raw,echo=0,link=$WORK/dome.cam" 2>>"$WORK/socat.log" &
E2E_PIDS+=($!)
wait_for 10 eval '[ -e "$WORK/dome" ] && [ -e "$WORK/dome.cam" ]' || die "no pty pair"
cam_run dome "$PANEL_NS" --serial "$WORK/dome.cam" --baud 9600 --watchdog 15 --state

write_profile
cat >>"$(profile_file)" <<PROFILE
[Cameras]
Cameras=3,5
Camera3Name=renewed
Camera3Kind=pelcoD
Camera3WireAddress=3
Camera3Link=serial
Camera3Port=$WORK/dome
Camera3BaudRate=9600
Camera3Rts=1
Camera3RenewSeconds=5
Camera5Name=once
Camera5Kind=pelcoD
Camera5WireAddress=5
Camera5Link=serial
Camera5Port=$WORK/dome
Camera5BaudRate=9600
Camera5Rts=1
PROFILE
panel_start
panel_wait_main

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

# The simulator's state line of ADDRESS, asked now.
state_of() {
    local address=$1 before
    before=$(grep -c "state addr $address:" "$WORK/dome.log")
    kill -USR1 "${NAMED_PID[dome]}"
    wait_for 5 eval '[ "$(grep -c "state addr '"$address"':" "$WORK/dome.log")" -gt '"$before"' ]' ||
        die "the simulator told no state"
    grep "state addr $address:" "$WORK/dome.log" | tail -n 1
}

note "camera 3, renewed every 5 s, held for 20 s"
set_device 3
press "$MAIN_WIN" Vostrel Left
cam_wait_frames dome 1 || die "no frame on the dome's line"
sleep 20
state=$(state_of 3)
[[ $state == *"pan left"* ]] && note "ok: still panning after 20 s: ${state#* state }" ||
    fail "camera 3 did not keep moving to the release: $state"
release
cam_wait_frames dome 5 || fail "no stop after the release"
renewals=$(cam_lines dome | grep -c 'addr 3 pan left')
[ "$renewals" -ge 4 ] && note "ok: the held frame went $renewals times" ||
    fail "camera 3 got its held frame $renewals times"
stops=$(cam_lines dome | grep -c 'addr 3 stop')
[ "$stops" = 1 ] && note "ok: one stop at the release" || fail "camera 3 got $stops stops"
[[ $(state_of 3) == *"stopped"* ]] || fail "camera 3 did not stop at the release"

note "camera 5, one frame a hold, held until its watchdog stops it"
set_device 5
press "$MAIN_WIN" Vostrel Left
wait_for 5 eval 'cam_lines dome | grep -q "addr 5 pan left"' || die "no frame to camera 5"
sleep 14
state=$(state_of 5)
[[ $state == *"pan left"* ]] || fail "camera 5 stopped before its watchdog: $state"
sleep 2
state=$(state_of 5)
[[ $state == *"stopped by the watchdog"* ]] &&
    note "ok: the watchdog stopped camera 5 at 15 s, still held: ${state#* state }" ||
    fail "camera 5 was not stopped by the watchdog: $state"
[ "$(cam_lines dome | grep -c 'addr 5 pan left')" = 1 ] || fail "camera 5 got more than one frame"
release

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
