#!/usr/bin/env bash
# IP cameras on the real panel, the ONVIF simulator being the camera in the cameras' namespace.
# The camera is found by discovery and added from the keyboard on the ONVIF page of "Камеры"
# (Ctrl+Shift+I), its password kept in the user profile as the machine profile allows; a held
# Left moves it and the release stops it; a preset is set and called from the extended panel;
# the panel killed mid-hold leaves the camera to stop by the move's own timeout. Started again
# against a camera with another password, the device number field's frame turns red; a camera
# with no host behind its address holds up neither a Pelco camera nor the keyboard.
source "$(dirname "$0")/lib.sh"

# shellcheck source=tests/e2e/onvif_machine.sh
source "$(dirname "$0")/onvif_machine.sh"
onvif_private_mounts "$@"
e2e_init "$@"
for tool in import convert; do
    command -v "$tool" >/dev/null || skip "ImageMagick's $tool is not installed"
done
net_init

# shellcheck source=tests/e2e/onvif_lib.sh
source "$(dirname "$0")/onvif_lib.sh"

DEAD_NUMBER=9
DEAD_ADDR=10.231.0.50    # on the cameras' subnet, no host has it

# Adds camera NUMBER at ADDRESS to the profile's [Onvif] section, as the window would.
add_profile_camera() {
    python3 - "$(profile_file)" "$ONVIF_NUMBER" "$1" "$2" "$ONVIF_USER" <<'PY'
import sys
path, number, added, address, user = sys.argv[1:]
out = []
for line in open(path, encoding="utf-8").read().splitlines():
    out.append(f'Cameras="{number},{added}"' if line == f"Cameras={number}" else line)
    if line == "[Onvif]":
        out += [f"Camera{added}Address={address}", f"Camera{added}User={user}"]
open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")
PY
}

# ---- the camera added from the search ------------------------------------------------------

machine_profile
write_profile
onvif_start onvif "$ONVIF_PASSWORD"
panel_start
panel_wait_main

note "no IP camera yet: nothing that speaks on the network is loaded"
grep -E 'dravent-network|libQt6Network' "/proc/$PANEL_PID/maps" &&
    fail "the network module or Qt Network is loaded at start"

note "discovery and the editor, from the keyboard"
keys_to "$MAIN_WIN" ctrl+shift+i
IPCAMS=$(window_wait "$IPCAMS_CAPTION" 10) || die "the IP cameras' window did not open"
# No window manager places it: below the main window, so the pad stays free.
xdotool windowmove --sync "$IPCAMS" 0 440
onvif_mark onvif
# With no camera listed the search's address field has the focus; empty, Enter probes by multicast.
keys_to "$IPCAMS" Return
onvif_wait onvif "Probe from $PANEL_ADDR:[0-9]+ answered: http://$CAM1_ADDR:$ONVIF_PORT/" ||
    die "the multicast probe did not reach the camera"
grep -q 'dravent-network' "/proc/$PANEL_PID/maps" || fail "the search ran without the network module"
# The search listens for three seconds; then "Найти" is back between the address and the list.
sleep 3.5
keys_to "$IPCAMS" Tab Tab Return
# Enter on the found camera fills the editor and leaves the focus on the device number.
keys_to "$IPCAMS" ctrl+a "$ONVIF_NUMBER" Tab Tab Tab ctrl+a
xdotool type --delay 30 "$ONVIF_USER"
keys_to "$IPCAMS" Tab
xdotool type --delay 30 "$ONVIF_PASSWORD"
onvif_mark onvif
keys_to "$IPCAMS" Return
onvif_wait onvif ' GetProfiles$' 10 || fail "the saved camera did not connect"
onvif_seen onvif 'refused' && fail "the camera refused the panel: $(onvif_since onvif | grep refused)"

profile=$(profile_file)
grep -qx "Cameras=$ONVIF_NUMBER" "$profile" &&
    grep -qx "Camera${ONVIF_NUMBER}Address=$CAM1_ADDR:$ONVIF_PORT" "$profile" &&
    grep -qx "Camera${ONVIF_NUMBER}User=$ONVIF_USER" "$profile" &&
    note "ok: the found camera is in the profile as number $ONVIF_NUMBER" ||
    fail "the profile's [Onvif]:"$'\n'"$(cat "$profile")"
awk '/^\[/ { s = ($0 == "[OnvifPasswords]") } s' "$profile" | grep -q "=$ONVIF_PASSWORD\$" &&
    note "ok: the password is kept in the user profile, as the machine profile allows" ||
    fail "no password in [OnvifPasswords]"

# ---- a held Left ---------------------------------------------------------------------------

note "Left held on device $ONVIF_NUMBER"
set_device "$ONVIF_NUMBER"
wait_for 10 lamp_is "$GREEN" "$RED" && note "ok: the device number field's frame is green" ||
    fail "the device number field is not green for a connected camera"
screenshot connected
onvif_mark onvif
press "$MAIN_WIN" Vostrel Left
onvif_wait onvif ' ContinuousMove profile=profile_main pan=-[0-9.]+ tilt=0 ' ||
    fail "no ContinuousMove to the left"
release
onvif_wait onvif ' Stop profile=profile_main pantilt=yes' || fail "no Stop after the release"
moves=$(onvif_since onvif | grep -c -E ' (ContinuousMove|Stop) ')
last=$(onvif_since onvif | grep -E ' (ContinuousMove|Stop) ' | tail -n 1)
[[ $last == *" Stop "* ]] && note "ok: $moves moves and stops, the stop last" ||
    fail "after the release:"$'\n'"$(onvif_since onvif)"

# ---- presets -------------------------------------------------------------------------------

note "preset 16 set and called from the extended panel"
click "$MAIN_WIN" Vostrel OpenPanel
extended=$(caption_of Дополнительно)
ext=$(window_wait "$extended" 10) || die "the extended panel did not open"
xdotool windowmove --sync "$ext" 700 0
onvif_mark onvif
click "$ext" "$extended" Quick16
click "$ext" "$extended" SetPreset
onvif_wait onvif ' SetPreset preset=[^ ]+ name=16$' || fail "no SetPreset of preset 16"
stored=$(onvif_since onvif | sed -n 's/.* SetPreset preset=\([^ ]*\).*/\1/p' | tail -n 1)
click "$ext" "$extended" GoToPreset
onvif_wait onvif " GotoPreset .*preset=$stored( |\$)" &&
    note "ok: SetPreset stored preset $stored, GotoPreset called it" ||
    fail "no GotoPreset of preset ${stored:-?}:"$'\n'"$(onvif_since onvif)"
keys_to "$ext" Escape
wait_for 5 window_gone "$extended" || fail "the extended panel did not close"

# ---- killed mid-hold -----------------------------------------------------------------------

note "the panel killed while Left is held"
# The slowest speed, so the camera's timeout stops it long before the end of its range.
click "$MAIN_WIN" Vostrel SpeedSlider
keys_to "$MAIN_WIN" End
onvif_mark onvif
press "$MAIN_WIN" Vostrel Left
onvif_wait onvif ' ContinuousMove .*pan=-' || fail "no ContinuousMove for the second hold"
timeout=$(onvif_since onvif | sed -n 's/.* ContinuousMove .* timeout=\(PT[0-9]*S\)$/\1/p' | tail -n 1)
kill -KILL "$PANEL_PID"
wait "$PANEL_PID" 2>/dev/null
release
read -r pan_then _ state_then <<<"$(onvif_status "$ONVIF_PASSWORD")"
[ "$state_then" = MOVING ] && note "ok: the camera still moves once the panel is gone" ||
    fail "the camera is ${state_then:-?} right after the kill"
# The panel asks for PT5S (the camera allows PT1S..PT60S); that timeout stops the camera.
wait_for 9 eval '[ "$(onvif_status "$ONVIF_PASSWORD" | cut -d" " -f3)" = IDLE ]' ||
    fail "the camera did not stop by its timeout (${timeout:-?})"
read -r pan_now _ _ <<<"$(onvif_status "$ONVIF_PASSWORD")"
onvif_seen onvif ' Stop ' && fail "a Stop reached the camera from the killed panel"
# Further left than at the kill, yet short of the range's end: the timeout stopped it.
if python3 -c 'import sys; t, n = map(float, sys.argv[1:]); sys.exit(not (-0.99 < n < t))' \
    "${pan_then:-0}" "${pan_now:-0}"; then
    note "ok: stopped by the camera's own timeout $timeout at pan $pan_now (from $pan_then)"
else
    fail "pan ${pan_then:-?} at the kill, ${pan_now:-?} once idle"
fi

# ---- a camera with no host, a wrong password -----------------------------------------------

stop_named onvif
onvif_start onvif2 another-password
# A second camera at an address no host answers: its packets go to a hardware address nobody
# has, so its connection waits for the request's own time limit.
ip -n "$PANEL_NS" neigh replace "$DEAD_ADDR" lladdr 02:00:00:00:00:50 dev "vp$$" nud permanent ||
    die "cannot pin the dead camera's neighbour"
add_profile_camera "$DEAD_NUMBER" "$DEAD_ADDR"
cam_start pelco "$CAM1_ADDR"
onvif_mark onvif2
panel_start
panel_wait_main

# At once, while camera 9 still waits for its first answer.
note "device $DEAD_NUMBER has no host: presses and keys still answer at once"
set_device "$DEAD_NUMBER"
press "$MAIN_WIN" Vostrel Left
release
frames=$(cam_frame_count pelco)
set_device 2
send_marker
if cam_wait_frames pelco $((frames + 1)) 2; then
    expect_frames pelco $((frames + 1)) \
        "device 2's frame right after the press on device $DEAD_NUMBER" "FF 02 00 07 00 5F 68"
else
    fail "the Pelco frame for device 2 did not come at once"
fi
cam_frames pelco | grep -q '^FF 09 ' && fail "a Pelco frame went out for IP camera $DEAD_NUMBER"
lamp_is plain "$GREEN" "$RED" && note "ok: a Pelco device number leaves the field unlit" ||
    fail "the field is lit for Pelco device 2"

note "the camera's password changed: a red lamp"
set_device "$ONVIF_NUMBER"
onvif_wait onvif2 'refused: not authorized \(wrong password\)' ||
    fail "the camera did not refuse the stored password"
wait_for 10 lamp_is "$RED" "$GREEN" && note "ok: the device number field's frame is red" ||
    fail "the device number field is not red for a wrong password"
screenshot wrong-password
set_device "$DEAD_NUMBER"
wait_for 10 lamp_is "$RED" "$GREEN" && note "ok: red for the camera that never answered" ||
    fail "the device number field is not red for a camera without a host"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
exit 0
