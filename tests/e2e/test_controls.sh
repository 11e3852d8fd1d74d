#!/usr/bin/env bash
# The operator's controls on the wire: a held pad button, AUX with its confirmation, a preset
# from the extended panel. The camera listens in its own namespace; the panel has no other
# address to reach. Run in English too (E2E_LANG=en), finding the windows by their English.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init
write_profile
cam_start cam "$CAM1_ADDR"
panel_start
panel_wait_main

note "hold Left, wiggle over it (repaints), release over it"
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam 1 || fail "no frame while Left is held"
xdotool mousemove_relative -- 2 2 mousemove_relative -- -3 -1 mousemove_relative -- 1 -1
cam_wait_frames cam 1
release
cam_wait_frames cam 2 || fail "no stop after the release"
send_marker
cam_wait_frames cam 3 || fail "the marker did not arrive"
expect_frames cam 1 "one pan left at speed 49, one stop" "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"

note "hold Left, move far away, release there"
press "$MAIN_WIN" Vostrel Left
cam_wait_frames cam 4 || fail "no frame while Left is held again"
xdotool mousemove 900 900
xdotool mouseup 1
cam_wait_frames cam 5 || fail "no stop after a release away from the button"
send_marker
cam_wait_frames cam 6 || fail "the marker did not arrive"
expect_frames cam 4 "a release away from the button stops once" \
    "$LEFT_FRAME" "$STOP_FRAME" "$MENU_FRAME"

note "AUX 3 on"
click "$MAIN_WIN" Vostrel AuxList 12
xdotool sleep 0.3 key Down Down Return   # the list opens on "1"; two down is "3"
click "$MAIN_WIN" Vostrel AuxOn
cam_wait_frames cam 8 || fail "AUX frames missing"
expect_frames cam 7 "AUX 3 on, then its confirmation" \
    "FF 01 00 09 00 03 0D" "FF 01 00 07 00 5A 62"
gap=$(cam_lines cam | tail -n 2 | awk 'NR == 1 { t = $1 } NR == 2 { printf "%d", ($1 - t) * 1000 }')
if [ "${gap:-0}" -ge 150 ]; then
    note "ok: AUX pair $gap ms apart"
else
    fail "AUX pair only ${gap:-?} ms apart"
fi

note "preset 16 from the extended panel"
click "$MAIN_WIN" Vostrel OpenPanel
extended=$(caption_of Дополнительно)
panel=$(window_wait "$extended" 10) || die "the extended panel \"$extended\" did not open"
click "$panel" "$extended" Quick16
click "$panel" "$extended" GoToPreset
cam_wait_frames cam 9 || fail "no preset frame"
send_marker
cam_wait_frames cam 10 || fail "the marker did not arrive"
expect_frames cam 9 "go to preset 16, and only that" "FF 01 00 07 00 10 18" "$MENU_FRAME"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 || fail "the panel did not end after Escape"
[ "${PANEL_STATUS:-}" = 0 ] || fail "exit status $PANEL_STATUS"
