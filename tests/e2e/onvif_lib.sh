# shellcheck shell=bash
# What the end-to-end tests of IP cameras share, on Linux and under Wine: the simulated ONVIF
# camera in the cameras' namespace and its log, the device number field and its lamp. Sourced
# after lib.sh, once net_init has run.

# shellcheck disable=SC2034  # read by the tests that source this
{
    ONVIF_USER=operator
    ONVIF_PASSWORD=kamera-7
    ONVIF_PORT=8080
    ONVIF_NUMBER=7
    # The cameras' window (Ctrl+Shift+I opens it on the ONVIF page), a pattern for xdotool in
    # the language of the run.
    IPCAMS_CAPTION=$(text_of "Камеры" CamerasWindow | sed 's/[()]/\\&/g')
    GREEN=46,157,58          # the lamp's colours (ui/onvif/SessionStateTexts.cpp)
    RED=211,47,47
}

# The ONVIF camera NAME with password PASSWORD on the first camera address, with the
# simulator's further options after them; its lines go to $WORK/NAME.log behind their arrival
# time.
onvif_start() {
    local name=$1 password=$2 fifo=$WORK/$1.fifo
    shift 2
    rm -f "$fifo"
    mkfifo "$fifo"
    stamp_lines <"$fifo" >"$WORK/$name.log" &
    E2E_PIDS+=($!)
    DRAVENT_CAMSIM_ONVIF_PASSWORD=$password ip netns exec "$CAM_NS" "$CAMSIM" --onvif \
        --onvif-bind "$CAM1_ADDR" --onvif-port "$ONVIF_PORT" --onvif-user "$ONVIF_USER" \
        --onvif-name Kupol "$@" >"$fifo" 2>"$WORK/$name.err" &
    NAMED_PID[$name]=$!
    E2E_PIDS+=($!)
    wait_for 10 grep -q ' discovery: ' "$WORK/$name.log" || die "ONVIF camera $name did not start"
}

# The camera's lines from the last mark on.
onvif_mark() { MARK=$(wc -l <"$WORK/$1.log"); }
onvif_since() { tail -n "+$((MARK + 1))" "$WORK/$1.log"; }
onvif_seen() { onvif_since "$1" | grep -q -E "$2"; }
onvif_wait() { wait_for "${3:-10}" onvif_seen "$1" "$2"; }

# "PAN TILT STATE" as the camera tells it.
onvif_status() {
    ip netns exec "$PANEL_NS" python3 "$E2E_SOURCE_DIR/onvif_status.py" "$CAM1_ADDR" \
        "$ONVIF_PORT" "$ONVIF_USER" "$1"
}

set_device() {
    click "$MAIN_WIN" Vostrel DeviceNumber
    xdotool key ctrl+a type "$1"
}

# The device number field's rectangle on the screen: FX FY FW FH.
field_rect() {
    # shellcheck disable=SC2034  # SCREEN and WINDOW are set by the eval, unused
    local x y w h tw th X Y WIDTH HEIGHT SCREEN WINDOW
    read -r x y w h tw th <<<"$(layout_of Vostrel DeviceNumber)" || die "no DeviceNumber"
    eval "$(window_client_area "$MAIN_WIN" Vostrel)"
    FX=$((X + x * WIDTH / tw))
    FY=$((Y + y * HEIGHT / th))
    FW=$((w * WIDTH / tw))
    FH=$((h * HEIGHT / th))
}

# The screen into $WORK/NAME.png, also copied into E2E_SHOTS when that is set.
screenshot() {
    import -window root "$WORK/$1.png" || die "no screenshot"
    if [ -n "${E2E_SHOTS:-}" ]; then cp "$WORK/$1.png" "$E2E_SHOTS/onvif-$1.png"; fi
}

# The device number field's frame is lit: colour WANT (R,G,B) has many pixels there and no
# OTHER colour any; WANT "plain": none of the OTHER colours at all.
lamp_is() {
    field_rect
    import -window root "$WORK/lamp.png" 2>/dev/null || return 1
    convert "$WORK/lamp.png" -crop "$((FW + 4))x$((FH + 4))+$((FX - 2))+$((FY - 2))" +repage \
        -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
want, *others = sys.argv[1:]
colour = lambda text: [int(v) for v in text.split(",")]
near = lambda p, c: sum(abs(a - b) for a, b in zip(p, c)) < 60
count = lambda text: sum(near(data[i:i + 3], colour(text)) for i in range(0, len(data) - 2, 3))
lit = want == "plain" or count(want) >= 40
sys.exit(0 if lit and not any(count(c) for c in others) else 1)
' "$@"
}

