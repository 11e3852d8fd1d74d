#!/usr/bin/env bash
# An IP camera driven by the Windows panel under Wine, the ONVIF simulator being the camera in
# the cameras' namespace: the camera and its password stand in the registry as the window
# writes them (the password in the user's profile, as the machine's key allows), a held Left
# moves it and the release stops it, the device number field's frame is green; with another
# password at the camera it turns red. Run by scripts/windows/test.sh with the Wine overlay.
source "$(dirname "$0")/../lib.sh"
e2e_init "$@"
for tool in import convert; do
    command -v "$tool" >/dev/null || skip "ImageMagick's $tool is not installed"
done
net_init
# shellcheck source=tests/e2e/onvif_lib.sh
source "$E2E_SOURCE_DIR/onvif_lib.sh"

ONVIF_ADDRESS=$CAM1_ADDR:$ONVIF_PORT

# A value into the registry of the panel's prefix: reg_value KEY NAME TYPE DATA.
reg_value() {
    in_panel_ns wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 ||
        die "cannot write $1\\$2"
}

# Camera 7 as "Сохранить" in the IP cameras' window keeps it: the list in the user's [Onvif],
# the password in [OnvifPasswords] under its key made URL-safe, which the machine's
# PlainPasswords allows.
ip_camera_profile() {
    local user_key='HKCU\Software\Kelmora\dravent' password_name
    reg_value 'HKLM\Software\Kelmora\dravent\Onvif' PlainPasswords REG_DWORD 1
    reg_value "$user_key\\Onvif" Cameras REG_SZ "$ONVIF_NUMBER"
    reg_value "$user_key\\Onvif" "Camera${ONVIF_NUMBER}Address" REG_SZ "$ONVIF_ADDRESS"
    reg_value "$user_key\\Onvif" "Camera${ONVIF_NUMBER}User" REG_SZ "$ONVIF_USER"
    password_name=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe="-._~"))' \
        "camera $ONVIF_NUMBER $ONVIF_USER@$ONVIF_ADDRESS")
    reg_value "$user_key\\OnvifPasswords" "$password_name" REG_SZ "$ONVIF_PASSWORD"
}

write_profile
ip_camera_profile
onvif_start onvif "$ONVIF_PASSWORD"
onvif_mark onvif
panel_start
panel_wait_main

note "Left held on IP camera $ONVIF_NUMBER"
set_device "$ONVIF_NUMBER"
onvif_wait onvif ' GetProfiles$' 20 || fail "the panel did not connect to the camera"
onvif_seen onvif 'refused' && fail "the camera refused the panel: $(onvif_since onvif | grep refused)"
wait_for 10 lamp_is "$GREEN" "$RED" && note "ok: the device number field's frame is green" ||
    fail "the device number field is not green for a connected camera"
screenshot windows-connected
onvif_mark onvif
press "$MAIN_WIN" Vostrel Left
onvif_wait onvif ' ContinuousMove profile=profile_main pan=-[0-9.]+ tilt=0 ' ||
    fail "no ContinuousMove to the left"
release
onvif_wait onvif ' Stop profile=profile_main pantilt=yes' || fail "no Stop after the release"
last=$(onvif_since onvif | grep -E ' (ContinuousMove|Stop) ' | tail -n 1)
[[ $last == *" Stop "* ]] && note "ok: the stop came last" ||
    fail "after the release:"$'\n'"$(onvif_since onvif)"

note "the camera's password changed: a red lamp"
keys_to "$MAIN_WIN" Escape
panel_wait_exit 20 || fail "the panel did not end"
stop_named onvif
onvif_start onvif2 another-password
onvif_mark onvif2
panel_start
panel_wait_main
set_device "$ONVIF_NUMBER"
onvif_wait onvif2 'refused: not authorized \(wrong password\)' 20 ||
    fail "the camera did not refuse the stored password"
wait_for 10 lamp_is "$RED" "$GREEN" && note "ok: the device number field's frame is red" ||
    fail "the device number field is not red for a wrong password"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 20 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
exit 0
