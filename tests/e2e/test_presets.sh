#!/usr/bin/env bash
# Presets on the real panel, the ONVIF simulator numbering its presets "Preset N" by token as
# common firmwares do: "go to 16" and "store 16" from the extended panel reach token 16; preset
# 16 named in "Предустановки" (Ctrl+P) keeps its name in the profile by token, and the extended
# panel's preset field shows it as its tooltip for 16, and nothing for a preset without a name.
# A screenshot of the window shows names and pictures. A camera that lists its functions as
# named presets gets the auto scan, limit and menu buttons as those presets.
source "$(dirname "$0")/lib.sh"

# shellcheck source=tests/e2e/onvif_machine.sh
source "$(dirname "$0")/onvif_machine.sh"
onvif_private_mounts "$@"
e2e_init "$@"
for tool in import convert xprop; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
net_init

# shellcheck source=tests/e2e/onvif_lib.sh
source "$(dirname "$0")/onvif_lib.sh"

NAME='Ворота'

# The camera in the profile with its password, as "IP-камеры (ONVIF)" keeps them.
profile_camera() {
    python3 - "$(profile_file)" "$ONVIF_NUMBER" "$CAM1_ADDR:$ONVIF_PORT" "$ONVIF_USER" \
        "$ONVIF_PASSWORD" <<'PY'
import sys, urllib.parse
path, number, address, user, password = sys.argv[1:]
# The store percent-encodes its key, and QSettings' file escapes each '%' once more.
key = urllib.parse.quote(f"camera {number} {user}@{address}", safe="").replace("%", "%25")
with open(path, "a", encoding="utf-8") as profile:
    profile.write(f"[Onvif]\nCameras={number}\nCamera{number}Address={address}\n"
                  f"Camera{number}User={user}\n[OnvifPasswords]\n{key}={password}\n")
PY
}

# A tooltip window is on the screen.
tooltip_shown() {
    local id
    # Every mapped top-level window, named or not (a tooltip has no name).
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}

# The extended panel's preset field holds NUMBER, and the pointer rests on it.
hover_preset_field() {
    click "$EXT" Дополнительно PresetField
    # Qt shows tooltips in the active window only; no window manager makes it so.
    keys_to "$EXT" ctrl+a
    xdotool type "$1"
    # Away to the main window and back, resting there: Qt shows the tooltip anew.
    xdotool mousemove 100 300 sleep 0.3
    control_centre "$EXT" Дополнительно PresetField
    xdotool mousemove "$((CX - 2))" "$CY" sleep 0.1 mousemove "$CX" "$CY"
}

# The extended panel opened by ">", beside the main window: EXT.
open_panel() {
    click "$MAIN_WIN" Vostrel OpenPanel
    EXT=$(window_wait Дополнительно 10) || die "the extended panel did not open"
    xdotool windowmove --sync "$EXT" 700 0
}

close_panel() {
    keys_to "$EXT" Escape
    wait_for 5 window_gone Дополнительно || fail "the extended panel did not close"
}

machine_profile
write_profile
profile_camera
onvif_start onvif "$ONVIF_PASSWORD" --onvif-presets numbered
panel_start
panel_wait_main
set_device "$ONVIF_NUMBER"
wait_for 10 lamp_is "$GREEN" "$RED" || die "the camera did not connect"

note "go to 16 and store 16 on a camera whose presets are named \"Preset N\""
open_panel
onvif_mark onvif
click "$EXT" Дополнительно Quick16
click "$EXT" Дополнительно GoToPreset
onvif_wait onvif ' GotoPreset .*preset=16( |$)' && note "ok: GotoPreset went to token 16" ||
    fail "no GotoPreset of token 16:"$'\n'"$(onvif_since onvif)"
click "$EXT" Дополнительно SetPreset
onvif_wait onvif ' SetPreset preset=16 name=Preset 16$' &&
    note "ok: SetPreset overwrote token 16 under its own name" ||
    fail "no SetPreset of token 16:"$'\n'"$(onvif_since onvif)"
onvif_wait onvif 'GET /onvif/snapshot.jpg [0-9]+ bytes' && note "ok: its snapshot was fetched" ||
    fail "no snapshot after the store:"$'\n'"$(onvif_since onvif)"
onvif_seen onvif ' SetPreset preset=new' && fail "storing 16 made a new preset"
close_panel

note "preset 16 named in \"Предустановки\""
keys_to "$MAIN_WIN" ctrl+p
PRESETS=$(window_wait "$(text_of Предустановки PresetsWindow)" 10) || die "the presets window did not open"
xdotool windowmove --sync "$PRESETS" 0 440
# The list has the focus; Tab to the number, Tab to the name, Enter keeps it.
keys_to "$PRESETS" Tab ctrl+a 1 6 Tab ctrl+a
xdotool type --delay 30 "$NAME"
keys_to "$PRESETS" Return
wait_for 5 grep -q "^Camera${ONVIF_NUMBER}PresetNames=\"\?16=" "$(profile_file)" ||
    fail "no name for token 16 in the profile:"$'\n'"$(cat "$(profile_file)")"
# QSettings quotes a value with '=' in it.
kept=$(sed -n "s/^Camera${ONVIF_NUMBER}PresetNames=\"\?16=\([^\"]*\)\"\?$/\1/p" "$(profile_file)" |
    python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.stdin.read().strip()))')
[ "$kept" = "$NAME" ] && note "ok: the profile keeps \"$NAME\" for token 16" ||
    fail "the profile keeps \"$kept\" for token 16"
onvif_seen onvif " SetPreset .*name=$NAME" && fail "the rename alone was sent to the camera"
# Pictures for two more presets, for the window's look.
for number in 15 17; do
    onvif_mark onvif
    open_panel
    click "$EXT" Дополнительно PresetField
    xdotool key ctrl+a type "$number"
    press "$MAIN_WIN" Vostrel Right
    sleep 0.4
    release
    click "$EXT" Дополнительно SetPreset
    onvif_wait onvif 'GET /onvif/snapshot.jpg [0-9]+ bytes' || fail "no snapshot of preset $number"
    close_panel
done
sleep 0.5
screenshot presets

note "the extended panel names 16, and nothing for 15"
open_panel
hover_preset_field 16
wait_for 5 tooltip_shown && note "ok: the field shows a tooltip for 16" ||
    fail "no tooltip over the preset field for the named preset 16"
screenshot tooltip
hover_preset_field 15
sleep 1.5
tooltip_shown && fail "a tooltip for 15, a preset whose only name is \"Preset 15\""
close_panel
keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"

# ---- a camera that lists its functions as presets ------------------------------------------

stop_named onvif
onvif_start functions "$ONVIF_PASSWORD" --onvif-presets functions
panel_start
panel_wait_main
set_device "$ONVIF_NUMBER"
wait_for 10 lamp_is "$GREEN" "$RED" || die "the camera with functions did not connect"
note "auto scan, its off, a limit and the menu go to the camera's function presets"
open_panel
onvif_mark functions
for button in AutoScan1:99 AutoScanOff:96 AutoPanOff:96 LeftLimit:92; do
    click "$EXT" Дополнительно "${button%%:*}"
    onvif_wait functions " GotoPreset .*preset=${button##*:}( |\$)" ||
        fail "${button%%:*} did not go to preset ${button##*:}"
done
close_panel
click "$MAIN_WIN" Vostrel MenuOn
onvif_wait functions ' GotoPreset .*preset=95( |$)' &&
    note "ok: the buttons went to presets 99, 96, 92 and 95" ||
    fail "the menu did not go to preset 95:"$'\n'"$(onvif_since functions)"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
exit "$E2E_FAILED"
