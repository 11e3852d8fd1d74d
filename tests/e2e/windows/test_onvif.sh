#!/usr/bin/env bash
# An IP camera driven by the Windows panel under Wine, the ONVIF simulator being the camera in
# the cameras' namespace: the camera stands in the registry as the window writes it and its
# password in the Credential Manager; a held Left moves it and the release stops it, the device
# number field's frame is green, Ctrl+I opens the cameras' window; with another password at
# the camera the frame turns red. Then the camera behind https (OpenSSL in front of the
# simulator, on another address), its password in the profile as the installer's machine
# setting allows: Windows' TLS meets it, the pinned certificate is taken and a held Left goes
# through; another certificate under the same pin is refused, red.
# Run by scripts/windows/test.sh with the Wine overlay.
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

# Camera 7 at ADDRESS (with certificate pin PIN) as "Сохранить" in the IP cameras' window
# keeps it in the user's [Onvif].
ip_camera_profile() {
    local address=$1 pin=${2:-} onvif_key='HKCU\Software\Kelmora\dravent\Onvif'
    reg_value "$onvif_key" Cameras REG_SZ "$ONVIF_NUMBER"
    reg_value "$onvif_key" "Camera${ONVIF_NUMBER}Address" REG_SZ "$address"
    reg_value "$onvif_key" "Camera${ONVIF_NUMBER}User" REG_SZ "$ONVIF_USER"
    reg_value "$onvif_key" "Camera${ONVIF_NUMBER}Fingerprint" REG_SZ "$pin"
}

# The password of camera 7 at ADDRESS where Windows keeps it: the user's Credential Manager.
password_in_credentials() {
    in_panel_ns wine "${E2E_CREDENTIAL:?E2E_CREDENTIAL names credential.exe}" write \
        "dravent/camera $ONVIF_NUMBER $ONVIF_USER@$1" "$ONVIF_PASSWORD" >/dev/null 2>&1 ||
        die "cannot keep the password in the Credential Manager"
}

# The password of camera 7 at ADDRESS where a machine without a keychain keeps it, as the
# installer allows: in the user's [OnvifPasswords] under its key made URL-safe.
password_in_profile() {
    local name
    reg_value 'HKLM\Software\Kelmora\dravent\Onvif' PlainPasswords REG_DWORD 1
    name=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe="-._~"))' \
        "camera $ONVIF_NUMBER $ONVIF_USER@$1")
    reg_value 'HKCU\Software\Kelmora\dravent\OnvifPasswords' "$name" REG_SZ "$ONVIF_PASSWORD"
}

# A held Left on camera 7 reaches camera log NAME as a ContinuousMove, the release as the last
# Stop.
expect_held_left() {
    onvif_mark "$1"
    press "$MAIN_WIN" Vostrel Left
    onvif_wait "$1" ' ContinuousMove profile=profile_main pan=-[0-9.]+ tilt=0 ' ||
        fail "no ContinuousMove to the left"
    release
    onvif_wait "$1" ' Stop profile=profile_main pantilt=yes' || fail "no Stop after the release"
    local last
    last=$(onvif_since "$1" | grep -E ' (ContinuousMove|Stop) ' | tail -n 1)
    [[ $last == *" Stop "* ]] && note "ok: the stop came last" ||
        fail "after the release:"$'\n'"$(onvif_since "$1")"
}

# A self-signed certificate NAME.pem/NAME.key in $WORK; prints its pin (SHA-256, lower hex).
make_certificate() {
    openssl req -x509 -subj "/CN=$1" -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -days 2 -keyout "$WORK/$1.key" -out "$WORK/$1.pem" 2>/dev/null || die "openssl failed"
    openssl x509 -in "$WORK/$1.pem" -noout -fingerprint -sha256 | cut -d= -f2 | tr -d : |
        tr 'A-F' 'a-f'
}

# https on the second camera address, passed on to the simulator: OpenSSL shows certificate
# NAME there.
tls_front_start() {
    ip netns exec "$CAM_NS" socat "OPENSSL-LISTEN:$TLS_PORT,bind=$CAM2_ADDR,reuseaddr,fork,verify=0,cert=$WORK/$1.pem,key=$WORK/$1.key" \
        "TCP:$CAM1_ADDR:$ONVIF_PORT" </dev/null >"$WORK/tls-$1.log" 2>&1 &
    TLS_PID=$!
    E2E_PIDS+=("$TLS_PID")
    wait_for 10 tls_listening || die "the TLS front did not start"
}
tls_listening() { ip netns exec "$CAM_NS" ss -ltnH "sport = :$TLS_PORT" | grep -q .; }

# The panel again, with camera 7 selected.
panel_restart() {
    keys_to "$MAIN_WIN" Escape
    panel_wait_exit 20 || fail "the panel did not end"
    panel_start
    panel_wait_main
    set_device "$ONVIF_NUMBER"
}

write_profile
ip_camera_profile "$ONVIF_ADDRESS"
password_in_credentials "$ONVIF_ADDRESS"
onvif_start onvif "$ONVIF_PASSWORD"
onvif_mark onvif
panel_start
panel_wait_main

note "Left held on IP camera $ONVIF_NUMBER, its password in the Credential Manager"
set_device "$ONVIF_NUMBER"
onvif_wait onvif ' GetProfiles$' 20 || fail "the panel did not connect to the camera"
onvif_seen onvif 'refused' && fail "the camera refused the panel: $(onvif_since onvif | grep refused)"
wait_for 10 lamp_is "$GREEN" "$RED" && note "ok: the device number field's frame is green" ||
    fail "the device number field is not green for a connected camera"
screenshot windows-connected
expect_held_left onvif
keys_to "$MAIN_WIN" ctrl+i
ipcams=$(window_wait "$IPCAMS_CAPTION" 10) && note "ok: Ctrl+I opens the cameras' window" ||
    fail "the IP cameras' window did not open"
if [ -n "$ipcams" ]; then
    xdotool windowmove --sync "$ipcams" 0 440
    screenshot windows-ip-cameras
    keys_to "$ipcams" Escape
    wait_for 5 window_gone "$IPCAMS_CAPTION" || fail "Escape did not close the IP cameras' window"
fi

note "the camera's password changed: a red lamp"
stop_named onvif
onvif_start onvif2 another-password
onvif_mark onvif2
panel_restart
onvif_wait onvif2 'refused: not authorized \(wrong password\)' 20 ||
    fail "the camera did not refuse the stored password"
wait_for 10 lamp_is "$RED" "$GREEN" && note "ok: the device number field's frame is red" ||
    fail "the device number field is not red for a wrong password"

note "the camera behind https, its certificate pinned"
stop_named onvif2
TLS_PORT=8443
pin=$(make_certificate camera-a)
make_certificate camera-b >/dev/null
ip_camera_profile "https://$CAM2_ADDR:$TLS_PORT" "$pin"
password_in_profile "https://$CAM2_ADDR:$TLS_PORT"
onvif_start onvif3 "$ONVIF_PASSWORD"
tls_front_start camera-a
onvif_mark onvif3
panel_restart
onvif_wait onvif3 ' GetProfiles$' 20 || fail "the panel did not connect over https"
wait_for 10 lamp_is "$GREEN" "$RED" && note "ok: green over https with the pinned certificate" ||
    fail "the device number field is not green over https"
expect_held_left onvif3

note "another certificate under the same pin: refused"
stop_pid "$TLS_PID"
tls_front_start camera-b
onvif_mark onvif3
panel_restart
wait_for 10 lamp_is "$RED" "$GREEN" && note "ok: red for a changed certificate" ||
    fail "the device number field is not red for a changed certificate"
onvif_seen onvif3 ' (GetSystemDateAndTime|GetServices|GetProfiles)' &&
    fail "the panel talked to a camera with a changed certificate"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 20 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
exit 0
