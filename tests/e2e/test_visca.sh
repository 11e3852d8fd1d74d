#!/usr/bin/env bash
# VISCA cameras of the camera table on the real panel: one camera on each transport (VISCA over
# IP with its header, raw UDP, raw TCP in the cameras' namespace, a serial line on a pty), each
# checked at the simulator: held Left drives at the slider's speed and the release stops it; a
# preset stored and recalled; the zoom released stops the zoom; a camera that restarts (its
# sequence counter gone, and a process started again) still moves at the next press; "buffer
# full" while a key is held, and the release still stops it; the keys drive it like any other.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

# A VISCA simulator NAME in namespace NS; its lines in $WORK/NAME.log behind their arrival time.
visca_run() {
    local name=$1 ns=$2
    shift 2
    local fifo=$WORK/$name.fifo
    rm -f "$fifo"
    mkfifo "$fifo"
    stamp_lines <"$fifo" >>"$WORK/$name.log" &
    E2E_PIDS+=($!)
    ip netns exec "$ns" "$CAMSIM" --visca "$@" >"$fifo" 2>>"$WORK/$name.err" &
    NAMED_PID[$name]=$!
    E2E_PIDS+=($!)
    wait_for 10 test -s "$WORK/$name.log" || die "VISCA camera $name did not start"
}

# Lines of camera NAME after line FROM that match the pattern (grep -E).
visca_since() { tail -n +"$(($2 + 1))" "$WORK/$1.log" | grep -E "$3"; }
visca_count() { wc -l <"$WORK/$1.log"; }
# Waits until camera NAME printed a line matching the pattern after line FROM.
visca_seen() { visca_since "$@" >/dev/null; }
visca_wait() { wait_for "${4:-10}" visca_seen "$1" "$2" "$3"; }

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

# The slider at its start (49) on a top speed of 0x18 pan, 0x14 tilt: 12/10.
SLIDER_SPEED="speed 12/10"

# A press of Left on the pad for camera N: the drive at the slider's speed, and the stop after
# the release, at simulator NAME on the lines starting with PREFIX.
pad_left() {
    local number=$1 name=$2 prefix=$3 from
    set_device "$number"
    from=$(visca_count "$name")
    press "$MAIN_WIN" Vostrel Left
    visca_wait "$name" "$from" "^[0-9.]+ $prefix .*drive left/- $SLIDER_SPEED" ||
        fail "camera $number ($prefix): no drive left at the slider's speed"
    from=$(visca_count "$name")
    release
    visca_wait "$name" "$from" "^[0-9.]+ $prefix .*drive stop" &&
        note "ok: camera $number ($prefix) drove left at the slider's speed and stopped" ||
        fail "camera $number ($prefix): no stop after the release"
}

visca_run vis "$CAM_NS" --bind "$CAM2_ADDR" --visca-ip 52381 --visca-udp 1259 --visca-tcp 5678
visca_run line "$PANEL_NS" --visca-pty
PTY=$(sed -n 's/^[0-9.]* visca-pty: //p' "$WORK/line.log" | head -n 1)
[ -e "$PTY" ] || die "the simulator named no pty"
visca_run restart "$CAM_NS" --bind "$CAM1_ADDR" --visca-ip 52381 --visca-restart-after 4
visca_run busy "$CAM_NS" --bind "$CAM1_ADDR" --visca-udp 1259 --visca-busy

write_profile
{
    echo "[Cameras]"
    echo "Cameras=11,12,13,14,15,16"
    entry() { # number transport address port (or serial port and rate)
        printf 'Camera%sName=v%s\nCamera%sKind=visca\nCamera%sWireAddress=1\n' "$1" "$1" "$1" "$1"
        printf 'Camera%sViscaTransport=%s\n' "$1" "$2"
        if [ "$2" = serial ]; then
            printf 'Camera%sLink=serial\nCamera%sPort=%s\nCamera%sBaudRate=%s\n' \
                "$1" "$1" "$3" "$1" "$4"
        else
            printf 'Camera%sLink=udp\nCamera%sAddress=%s\nCamera%sUdpPort=%s\n' \
                "$1" "$1" "$3" "$1" "$4"
        fi
    }
    entry 11 ip "$CAM2_ADDR" 52381
    entry 12 udp "$CAM2_ADDR" 1259
    entry 13 tcp "$CAM2_ADDR" 5678
    entry 14 serial "$PTY" 9600
    entry 15 ip "$CAM1_ADDR" 52381
    entry 16 udp "$CAM1_ADDR" 1259
} >>"$(profile_file)"
panel_start
panel_wait_main
visca_wait vis 0 '^[0-9.]+ connected tcp' || fail "the TCP camera was not connected to"

note "held Left on each transport"
pad_left 11 vis ip
pad_left 12 vis udp
pad_left 13 vis tcp
pad_left 14 line pty
visca_since line 0 '^[0-9.]+ pty address set 1' >/dev/null &&
    note "ok: the serial line's address set went out once it opened" ||
    fail "no address set on the serial line"
visca_since vis 0 '^[0-9.]+ ip .*reset seq 0' >/dev/null &&
    note "ok: VISCA over IP began with a RESET" || fail "no RESET before the first command over IP"

note "a preset stored and recalled on the IP camera (16 is memory 15)"
set_device 11
click "$MAIN_WIN" Vostrel OpenPanel
EXT=$(window_wait Дополнительно 10) || die "the extended panel did not open"
xdotool windowmove --sync "$EXT" 700 0
from=$(visca_count vis)
click "$EXT" Дополнительно Quick16
click "$EXT" Дополнительно SetPreset
visca_wait vis "$from" '^[0-9.]+ ip .*memory set 15' && note "ok: preset 16 stored as memory 15" ||
    fail "no memory set 15"
click "$EXT" Дополнительно GoToPreset
visca_wait vis "$from" '^[0-9.]+ ip .*memory recall 15' && note "ok: preset 16 recalled" ||
    fail "no memory recall 15"
keys_to "$EXT" Escape
wait_for 5 window_gone Дополнительно || fail "the extended panel did not close"

note "zoom released: the zoom stops"
from=$(visca_count vis)
press "$MAIN_WIN" Vostrel ZoomTele
visca_wait vis "$from" '^[0-9.]+ ip .*zoom tele' || fail "no zoom tele"
release
visca_wait vis "$from" '^[0-9.]+ ip .*zoom stop' && note "ok: the zoom's release stopped the zoom" ||
    fail "no zoom stop after the release"

note "a camera that restarts still moves at the next press"
for _ in 1 2 3; do pad_left 15 restart ip; done
visca_since restart 0 'sequence error|restart' >/dev/null ||
    fail "the simulator never restarted: the check proves nothing"
# The process itself started again: TCP connects anew, the next press moves.
stop_named vis
: >"$WORK/vis.log"
visca_run vis "$CAM_NS" --bind "$CAM2_ADDR" --visca-ip 52381 --visca-udp 1259 --visca-tcp 5678
visca_wait vis 0 '^[0-9.]+ connected tcp' 15 || fail "the TCP camera was not connected to again"
pad_left 13 vis tcp
pad_left 11 vis ip

note "buffer full while the keys are held: the release still stops"
set_device 16
xdotool key Tab
from=$(visca_count busy)
xdotool keydown Left
visca_wait busy "$from" '^[0-9.]+ udp .*drive left' || fail "no drive on the Left key"
xdotool keydown Up
visca_wait busy "$from" '^[0-9.]+ udp .*buffer full' ||
    fail "the second motion was not refused as buffer full: the check proves nothing"
stop_from=$(visca_count busy)
xdotool keyup Up keyup Left
visca_wait busy "$stop_from" '^[0-9.]+ udp .*drive stop' &&
    note "ok: the keys' release stopped the camera behind a full buffer" ||
    fail "no stop after the release behind a full buffer"

keys_to "$MAIN_WIN" Escape
panel_wait_exit 10 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
