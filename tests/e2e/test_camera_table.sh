#!/usr/bin/env bash
# The camera table on the real panel: a Pelco D camera on one pty line at 2400 bit/s, a Pelco P
# camera on another at 9600, a Pelco D camera on a UDP endpoint of its own, the ONVIF simulator
# as an IP camera, beside the configured endpoint, all in one profile. The pad, the keys and the
# simulated stick (tests/e2e/joystick) drive each in turn, a change of camera under the
# deflected stick stopping the old one first; each camera
# gets only its own frames (checked at the camera), the configured endpoint gets only the
# numbers the table does not list, the table's UDP camera leaves the listener alone, the line
# monitor names each camera's own line (and shows the Pelco D camera's answer on its line, never
# relayed); Ctrl+I opens the cameras' window.
source "$(dirname "$0")/lib.sh"

source "$(dirname "$0")/joystick/stick.sh"
# The IP camera's password is kept in the user profile, as the machine profile allows there: in
# the mount namespace of the test's own (the stick's), /etc/xdg is a copy it writes.
stick_test_init "$@"
# shellcheck source=tests/e2e/onvif_lib.sh
source "$(dirname "$0")/onvif_lib.sh"
mkdir -p "$WORK/xdg/Kelmora" && cp -a /etc/xdg/. "$WORK/xdg/" || die "cannot copy /etc/xdg"
printf '[Onvif]\nPlainPasswords=1\n' >"$WORK/xdg/Kelmora/$(basename "$DRAVENT").conf"
mount --bind "$WORK/xdg" /etc/xdg || die "cannot mount the machine profile"

TABLE_UDP_PORT=6100

# A pty pair NAME in the panel's namespace: the panel opens $WORK/NAME, the camera the other end.
table_pty() {
    ip netns exec "$PANEL_NS" socat "pty,raw,echo=0,link=$WORK/$1" \
        "pty,raw,echo=0,link=$WORK/$1.cam" 2>>"$WORK/socat.log" &
    E2E_PIDS+=($!)
    wait_for 10 eval '[ -e "$WORK/'"$1"'" ] && [ -e "$WORK/'"$1"'.cam" ]' || die "no pty pair $1"
}

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

# Every frame NAME received matches the pattern (grep -E), and there is at least one.
expect_only() {
    local name=$1 pattern=$2 what=$3 frames
    frames=$(cam_frames "$name")
    if [ -n "$frames" ] && ! grep -qvE "$pattern" <<<"$frames"; then
        note "ok: $what"
    else
        fail "$what: camera $name got"$'\n'"$frames"
    fi
}

table_pty lineD
table_pty lineP
cam_run camD "$PANEL_NS" --serial "$WORK/lineD.cam" --baud 2400 --reply a=4660
cam_run camP "$PANEL_NS" --serial "$WORK/lineP.cam" --baud 9600
cam_run camU "$CAM_NS" --udp "$TABLE_UDP_PORT" --bind "$CAM2_ADDR"
cam_start cam1 "$CAM1_ADDR"
onvif_start onvif "$ONVIF_PASSWORD"

write_profile
cat >>"$(profile_file)" <<PROFILE
[Cameras]
Cameras=3,4,6
Camera3Name=D
Camera3Kind=pelcoD
Camera3WireAddress=3
Camera3Link=serial
Camera3Port=$WORK/lineD
Camera3BaudRate=2400
Camera3Rts=1
Camera4Name=P
Camera4Kind=pelcoP
Camera4WireAddress=4
Camera4Link=serial
Camera4Port=$WORK/lineP
Camera4BaudRate=9600
Camera4Rts=0
Camera6Name=U
Camera6Kind=pelcoD
Camera6WireAddress=6
Camera6Link=udp
Camera6Address=$CAM2_ADDR
Camera6UdpPort=$TABLE_UDP_PORT
[Onvif]
Cameras=$ONVIF_NUMBER
Camera${ONVIF_NUMBER}Address=$CAM1_ADDR:$ONVIF_PORT
Camera${ONVIF_NUMBER}User=$ONVIF_USER
PROFILE
# The password's key as the profile store names it, escaped once more as QSettings writes a key.
python3 - "$ONVIF_NUMBER" "$ONVIF_USER" "$CAM1_ADDR:$ONVIF_PORT" "$ONVIF_PASSWORD" \
    >>"$(profile_file)" <<'PY'
import sys, urllib.parse
number, user, address, password = sys.argv[1:]
key = urllib.parse.quote(f"camera {number} {user}@{address}", safe="")
print("[OnvifPasswords]")
print(f"{key.replace('%', '%25')}={password}")
PY
export DRAVENT_MONITOR_SAVE_PATH=$WORK/monitor.tsv
with_stick panel_start
panel_wait_main
stick_plug
wait_for 10 stick_held_by "$PANEL_PID" || fail "the panel did not open the stick"
keys_to "$MAIN_WIN" ctrl+m
MONITOR=$(window_wait "Монитор линии" 10) || die "the monitor did not open"
xdotool windowmove --sync "$MONITOR" 0 420
listener_before=$(ip netns exec "$PANEL_NS" ss -uanp | grep -c ":$PORT ")

note "the pad on 3, 4, 6 and the IP camera, the keys on 4, the menu on 1"
set_device 3
press "$MAIN_WIN" Vostrel Left
cam_wait_frames camD 1 || fail "no frame on the Pelco D line"
release
cam_wait_frames camD 2 || fail "no stop on the Pelco D line"
set_device 4
press "$MAIN_WIN" Vostrel Up
cam_wait_frames camP 1 || fail "no frame on the Pelco P line"
release
cam_wait_frames camP 2 || fail "no stop on the Pelco P line"
# The keys drive the pad once the device number field has let the focus go.
xdotool key Tab
xdotool keydown Up
cam_wait_frames camP 3 || fail "no frame on the Pelco P line while Up is held"
xdotool sleep 0.3 keyup Up
cam_wait_frames camP 4 || fail "no stop on the Pelco P line after the key"
set_device 6
press "$MAIN_WIN" Vostrel Right
cam_wait_frames camU 1 || fail "no datagram to the table's UDP camera"
release
cam_wait_frames camU 2 || fail "no stop to the table's UDP camera"
set_device "$ONVIF_NUMBER"
wait_for 10 lamp_is "$GREEN" "$RED" || fail "the IP camera did not connect"
onvif_mark onvif
press "$MAIN_WIN" Vostrel Left
onvif_wait onvif ' ContinuousMove ' || fail "no ContinuousMove to the IP camera"
release
onvif_wait onvif ' Stop ' && note "ok: the IP camera moved and stopped" ||
    fail "no Stop to the IP camera"
set_device 1
send_marker
cam_wait_frames cam1 1 || fail "the configured endpoint lost device 1"

expect_only camD '^FF 03 00 (04 [0-9A-F]{2} 00|00 00 00) [0-9A-F]{2}$' "the Pelco D line gets device 3 alone"
expect_frames camD 2 "the release stops camera 3" "FF 03 00 00 00 00 03"
# Pelco P carries the address less one; the key goes up.
expect_only camP '^A0 03 00 (08 00 [0-9A-F]{2}|00 00 00) AF [0-9A-F]{2}$' "the Pelco P line gets device 4 alone"
expect_frames camP 4 "the key's release stops camera 4" "A0 03 00 00 00 00 AF 0C"
expect_only camU '^FF 06 00 (02 [0-9A-F]{2} 00|00 00 00) [0-9A-F]{2}$' "the UDP camera gets device 6 alone"
expect_frames cam1 1 "the configured endpoint gets only the number the table does not list" "$MENU_FRAME"
[ "$(ip netns exec "$PANEL_NS" ss -uanp | grep -c ":$PORT ")" = "$listener_before" ] &&
    note "ok: the listener is untouched" || fail "the listening socket changed"

note "the stick on 3, 4, 6 and the IP camera; a change of camera under it stops the old one"
# Full right, then back to rest; a pause lets a poll see the rest before the next change.
stick_right_and_back() {
    stick_move X=32767
    cam_wait_frames "$1" "$2" || fail "no frame for the deflected stick on $1"
    stick_move X=0
    cam_wait_frames "$1" $(($2 + 1)) || fail "no stop on $1 when the stick came back"
}
set_device 3
stick_move X=32767
cam_wait_frames camD 3 || fail "no frame for the stick on the Pelco D line"
set_device 4
cam_wait_frames camD 4 || fail "camera 3 was not stopped when the selection changed"
stick_move X=0
sleep 0.2
stick_right_and_back camP 5
set_device 6
sleep 0.2
stick_right_and_back camU 3
expect_frames camD 3 "the stick pans camera 3; the new selection stops it" \
    "FF 03 00 02 3F 00 44" "FF 03 00 00 00 00 03"
expect_frames camP 5 "the stick pans camera 4 in Pelco P" "A0 03 00 02 3F 00 AF 31" \
    "A0 03 00 00 00 00 AF 0C"
expect_frames camU 3 "the stick pans the UDP camera" "FF 06 00 02 3F 00 47" "FF 06 00 00 00 00 06"
set_device "$ONVIF_NUMBER"
sleep 0.2
onvif_mark onvif
stick_move X=32767
onvif_wait onvif ' ContinuousMove ' || fail "no ContinuousMove to the IP camera from the stick"
stick_move X=0
onvif_wait onvif ' Stop ' && note "ok: the stick moved and stopped the IP camera" ||
    fail "no Stop to the IP camera from the stick"
set_device 1
send_marker
cam_wait_frames cam1 2 || fail "the configured endpoint lost device 1"
expect_frames cam1 1 "the configured endpoint got nothing of the stick" "$MENU_FRAME" "$MENU_FRAME"

note "the monitor names each camera's line"
sleep 0.5
keys_to "$MONITOR" ctrl+s
wait_for 5 test -s "$DRAVENT_MONITOR_SAVE_PATH" || die "the monitor saved nothing"
python3 - "$DRAVENT_MONITOR_SAVE_PATH" "$CAM2_ADDR:$TABLE_UDP_PORT" "$CAM1_ADDR:$PORT" <<'PY' &&
import sys
path, udp, configured = sys.argv[1:]
rows = [l.split("\t") for l in open(path, encoding="utf-8").read().splitlines()[1:]]
want = {"FF 03": "/lineD", "A0 03": "/lineP", "FF 06": udp, "FF 01": configured}
seen = set()
for row in rows:
    direction, link, data = row[1], row[2], row[4]
    end = want.get(data[:5])
    if end is None:
        continue
    assert link.endswith(end), f"{data} {direction} on {link!r}, not {end!r}"
    seen.add((data[:5], direction))
assert {(k, "отправлено") for k in want} <= seen, f"sent rows seen: {sorted(seen)}"
assert ("FF 03", "получено") in seen, "the Pelco D camera's answer is not on its line"
assert not any(r[1] == "получено и переслано" for r in rows), "a table line's answer was relayed"
print("ok")
PY
    note "ok: every row names its camera's own line; the answer stays on its line" ||
    { fail "the monitor's rows"; cat "$DRAVENT_MONITOR_SAVE_PATH"; }

note "Ctrl+I opens the cameras' window"
keys_to "$MAIN_WIN" ctrl+i
CAMERAS_CAPTION=$(text_of Камеры CamerasWindow)
CAMERAS=$(window_wait "$CAMERAS_CAPTION" 10) || die "the cameras' window did not open"
xdotool windowmove --sync "$CAMERAS" 0 440
keys_to "$CAMERAS" Escape
wait_for 5 window_gone "$CAMERAS_CAPTION" || fail "Escape did not close the cameras' window"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
