# Shared pieces of the end-to-end tests: a private X server, two network namespaces joined by
# a veth pair (the panel's and the cameras'), a prepared profile, the panel itself and camera
# simulators, and the pointer and keyboard driving of the windows.
#
# Each test sources this file with the panel binary as $1 and calls e2e_init first. Everything
# it starts or creates is ended and removed by the exit trap.
# shellcheck shell=bash

set -uo pipefail
export LC_ALL=C.UTF-8

E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Addresses live only inside the namespaces the test makes.
PANEL_ADDR=10.231.0.1
CAM1_ADDR=10.231.0.2
CAM2_ADDR=10.231.0.3
STRANGER_ADDR=10.231.0.9   # in the camera namespace, but no endpoint
PORT=6000

E2E_PIDS=()
declare -A NAMED_PID=()    # camera simulators and receivers by name
E2E_NAMESPACES=()
E2E_FAILED=0

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; E2E_FAILED=1; }
die() { echo "FAIL: $*"; exit 1; }
note() { echo "-- $*"; }

# Checks that the test can run here, makes the work directory, the X server and the exit trap.
e2e_init() {
    DRAVENT=$(readlink -f "${1:?usage: test_x.sh path/to/dravent}")
    CAMSIM=$(dirname "$DRAVENT")/tools/camsim/dravent-camsim
    [ -x "$DRAVENT" ] || die "no panel binary at $DRAVENT"
    [ -x "$CAMSIM" ] || die "no camera simulator at $CAMSIM"
    layout_init "$(dirname "$DRAVENT")/layout/controls.json"
    [ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
    ip netns list >/dev/null 2>&1 || skip "ip netns is unavailable"
    local tool
    for tool in Xvfb xdotool xprop socat python3; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    WORK=$(mktemp -d /tmp/dravent-e2e.XXXXXX)
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    start_x
}

e2e_cleanup() {
    local status=$?
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do stop_pid "${E2E_PIDS[i]}"; done
    for i in "${E2E_NAMESPACES[@]}"; do ip netns del "$i" 2>/dev/null; done
    if [ "$status" -ne 0 ] || [ "$E2E_FAILED" -ne 0 ] || [ -n "${E2E_KEEP:-}" ]; then
        echo "work directory kept: $WORK"
        for i in "$WORK"/*.log; do
            [ -s "$i" ] && { echo "== $i"; tail -n 40 "$i"; }
        done
    else
        rm -rf "$WORK"
    fi
    [ "$status" -eq 0 ] && [ "$E2E_FAILED" -ne 0 ] && exit 1
    exit "$status"
}

# Ends one process of ours: TERM, then KILL after 3 s; a child is reaped.
stop_pid() {
    local pid=$1 i
    alive "$pid" || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for i in $(seq 30); do alive "$pid" || break; sleep 0.1; done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

stop_named() { stop_pid "${NAMED_PID[$1]}"; }

# Running (a zombie is not).
alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Polls a command until it succeeds, for at most $1 seconds.
wait_for() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    while ! "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# The private X server, E2E_SCREEN pixels (WIDTHxHEIGHT; 1280x1024 unless set).
start_x() {
    local fd
    exec {fd}>"$WORK/display"
    # No reset when the last client leaves: a panel connecting during a reset is refused.
    Xvfb -displayfd "$fd" -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
        >"$WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    exec {fd}>&-
    wait_for 20 test -s "$WORK/display" || die "Xvfb did not start"
    export DISPLAY=":$(tr -d '\n' <"$WORK/display")"
}

# The panel's namespace and the cameras' one, joined by a veth pair. The panel cannot reach
# any address but these.
net_init() {
    local tag=$$
    PANEL_NS=dvp$tag
    CAM_NS=dvc$tag
    ip netns add "$PANEL_NS" || die "cannot add namespace"
    E2E_NAMESPACES+=("$PANEL_NS")
    ip netns add "$CAM_NS" || die "cannot add namespace"
    E2E_NAMESPACES+=("$CAM_NS")
    ip link add "vp$tag" type veth peer name "vc$tag" || die "cannot add veth pair"
    ip link set "vp$tag" netns "$PANEL_NS" && ip link set "vc$tag" netns "$CAM_NS" || die "veth move"
    ip -n "$PANEL_NS" addr add "$PANEL_ADDR/24" dev "vp$tag" &&
        ip -n "$CAM_NS" addr add "$CAM1_ADDR/24" dev "vc$tag" &&
        ip -n "$CAM_NS" addr add "$CAM2_ADDR/24" dev "vc$tag" &&
        ip -n "$CAM_NS" addr add "$STRANGER_ADDR/24" dev "vc$tag" || die "cannot set addresses"
    local ns
    for ns in "$PANEL_NS" "$CAM_NS"; do
        ip -n "$ns" link set lo up || die "lo up"
    done
    ip -n "$PANEL_NS" link set "vp$tag" up && ip -n "$CAM_NS" link set "vc$tag" up || die "veth up"
}

# ---- profile -------------------------------------------------------------------------------

PROFILE_DIR_NAME=Kelmora
profile_file() { echo "$WORK/config/$PROFILE_DIR_NAME/$(basename "$DRAVENT").conf"; }

# A complete profile whose endpoints are the cameras' addresses, then the changes given as
# KEY=VALUE (KEY=@absent removes the value; Ports/COM1=... goes to section [Ports]). With
# E2E_LANG (ru, en) the panel is told to speak that language ([Interface] Language); without
# it the profile is an upgraded one, which stays Russian.
write_profile() {
    local -A values=(
        [IPMask]=255.255.255.0 [IPPort]=$PORT [BaudRate]=2400 [Protocol]=0 [ComPort]=1
        [FlagCom]=0 [FlagLan]=1 [Hue]=220 [Left]=1 [Top]=1 [StringNum]=1-64
    )
    local n
    values[IPAddress]=$CAM1_ADDR
    for n in 2 3 4 5 6 7 8; do
        values[IPAddress$n]=10.231.0.$((n + 1))
        values[StringNum$n]=
    done
    local -A ports=()
    local change key
    for change in "$@"; do
        key=${change%%=*}
        if [[ $key == Ports/* ]]; then
            ports[${key#Ports/}]=${change#*=}
        elif [ "${change#*=}" = @absent ]; then
            unset "values[$key]"
        else
            values[$key]=${change#*=}
        fi
    done
    local file
    file=$(profile_file)
    mkdir -p "$(dirname "$file")"
    {
        echo "[Settings]"
        for key in $(printf '%s\n' "${!values[@]}" | sort); do echo "$key=${values[$key]}"; done
        if [ "${#ports[@]}" -gt 0 ]; then
            echo "[Ports]"
            for key in "${!ports[@]}"; do echo "$key=${ports[$key]}"; done
        fi
        if [ -n "${E2E_LANG:-}" ]; then printf '[Interface]\nLanguage=%s\n' "$E2E_LANG"; fi
    } >"$file"
}

# One value of section [Settings] as the file holds it.
profile_value() {
    awk -v key="$1" '
        /^\[/ { inSettings = ($0 == "[Settings]") }
        inSettings && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1 }
        END { exit !found }' "$(profile_file)"
}

# ---- processes -----------------------------------------------------------------------------

# Starts the panel in its namespace on the private display and waits for its main window.
# PANEL_PID, MAIN_WIN.
panel_start() {
    local log=${1:-$WORK/panel.log}
    XDG_CONFIG_HOME="$WORK/config" HOME="$WORK" XDG_RUNTIME_DIR="$WORK" \
        ip netns exec "$PANEL_NS" "$DRAVENT" >>"$log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
}

panel_wait_main() {
    MAIN_WIN=$(window_wait Vostrel "${1:-15}") || die "the main window did not appear"
}

# Waits up to $1 s for the panel to end; its exit status in PANEL_STATUS. Fails on timeout.
panel_wait_exit() {
    if ! wait_for "$1" eval '! alive "$PANEL_PID"'; then
        PANEL_STATUS=timeout
        return 1
    fi
    wait "$PANEL_PID"
    PANEL_STATUS=$?
    return 0
}

# A camera simulator in the cameras' namespace, listening on ADDR:PORT; every line it prints
# is written to $WORK/NAME.log behind its arrival time (seconds, microsecond resolution).
cam_start() {
    local name=$1 addr=$2
    shift 2
    cam_run "$name" "$CAM_NS" --udp "$PORT" --bind "$addr" "$@"
}

# A camera simulator on the far end of the pty, in the panel's namespace.
cam_serial_start() { cam_run "$1" "$PANEL_NS" --serial "$WORK/feed"; }

cam_run() {
    local name=$1 ns=$2
    shift 2
    local fifo=$WORK/$name.fifo
    rm -f "$fifo"
    mkfifo "$fifo"
    stamp_lines <"$fifo" >"$WORK/$name.log" &
    E2E_PIDS+=($!)
    ip netns exec "$ns" "$CAMSIM" --raw --from "$@" >"$fifo" 2>"$WORK/$name.err" &
    NAMED_PID[$name]=$!
    E2E_PIDS+=($!)
    # The first line names what it listens on.
    wait_for 10 test -s "$WORK/$name.log" || die "camera $name did not start"
}

stamp_lines() {
    local line
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

# The bytes of every frame camera NAME received, one frame a line ("FF 01 00 04 1F 00 24").
cam_frames() { sed -n 's/.*\[\(.*\)\]$/\1/p' "$WORK/$1.log"; }
cam_frame_count() { cam_frames "$1" | wc -l; }
# Full lines (time, sender, words, bytes).
cam_lines() { grep ' addr \| bad checksum' "$WORK/$1.log"; }

# Waits until camera NAME has received at least N frames.
cam_wait_frames() {
    local name=$1 count=$2 limit=${3:-10}
    wait_for "$limit" eval '[ "$(cam_frame_count '"$name"')" -ge '"$count"' ]'
}

# Asserts that camera NAME's frames from number FROM on (1-based) are exactly the given ones.
expect_frames() {
    local name=$1 from=$2 what=$3
    shift 3
    local want got
    want=$(printf '%s\n' "$@")
    got=$(cam_frames "$name" | tail -n "+$from")
    if [ "$got" = "$want" ]; then
        note "ok: $what"
    else
        fail "$what: camera $name got"$'\n'"$got"$'\n'"expected"$'\n'"$want"
    fi
}

# A plain UDP receiver in the cameras' namespace: $WORK/NAME.log gets one line a datagram,
# "LENGTH BYTES" ("7 FF 05 00 04 20 00 29").
sink_start() {
    local name=$1 addr=$2
    ip netns exec "$CAM_NS" python3 -u "$E2E_SOURCE_DIR/udp_sink.py" "$addr" "$PORT" \
        >"$WORK/$name.log" 2>"$WORK/$name.err" &
    NAMED_PID[$name]=$!
    E2E_PIDS+=($!)
    wait_for 10 grep -q '^sink: ' "$WORK/$name.log" || die "receiver $name did not start"
}

sink_datagrams() { grep -v '^sink: ' "$WORK/$1.log"; }
sink_wait() { wait_for "${3:-10}" eval '[ "$(sink_datagrams '"$1"' | wc -l)" -ge '"$2"' ]'; }

# A pty pair made in the panel's namespace: the panel opens $WORK/com1 as its COM1, the test
# writes into the other end through descriptor FEED_FD. PTY_PID is the pair's keeper.
pty_start() {
    rm -f "$WORK/com1" "$WORK/feed"
    ip netns exec "$PANEL_NS" socat "pty,raw,echo=0,link=$WORK/com1" "pty,raw,echo=0,link=$WORK/feed" \
        2>>"$WORK/socat.log" &
    PTY_PID=$!
    E2E_PIDS+=("$PTY_PID")
    wait_for 10 eval '[ -e "$WORK/com1" ] && [ -e "$WORK/feed" ]' || die "no pty pair"
    exec {FEED_FD}>"$WORK/feed" || die "cannot open the pty"
}

pty_stop() {
    exec {FEED_FD}>&-
    stop_pid "$PTY_PID"
}

# Writes bytes given in hex ("FF 05 00 04 20 00 29") into the pty.
pty_write() {
    local hex
    hex=$(printf '\\x%s' $1)
    printf "$hex" >&"$FEED_FD"
}

# Both links, the panel relaying: writes FIRST into the pty (a frame for device 5), then REST
# (ending in a frame for device 7 and another for device 5). Receiver sink2 (endpoint 2) must
# get exactly the datagrams SINK_WANT ("LENGTH BYTES" lines), camera cam1 exactly CAM1_WANT.
expect_relayed() {
    local first=$1 rest=$2 sink_want=$3 cam1_want=$4 frames_before got
    frames_before=$(cam_frame_count cam1)
    pty_write "$first"
    sink_wait sink2 1 || fail "the relayed frame for device 5 did not reach endpoint 2"
    pty_write "$rest"
    sink_wait sink2 2 || fail "the second frame for device 5 did not reach endpoint 2"
    cam_wait_frames cam1 $((frames_before + 1)) || fail "the frame for device 7 did not reach endpoint 1"
    got=$(sink_datagrams sink2)
    [ "$got" = "$sink_want" ] && note "ok: one datagram per frame, to its own endpoint" ||
        fail "endpoint 2 datagrams:"$'\n'"$got"$'\n'"expected"$'\n'"$sink_want"
    expect_frames cam1 $((frames_before + 1)) "endpoint 1 gets device 7" "$cam1_want"
}

# Damaged traffic (flood.py): NAME udp SOURCE COUNT SEED [BURST], from SOURCE in the cameras'
# namespace to the panel; or NAME serial COUNT SEED [BURST], into the pty. $WORK/NAME.log gets
# "sent N" at the end.
flood_start() {
    local name=$1 mode=$2
    shift 2
    if [ "$mode" = udp ]; then
        ip netns exec "$CAM_NS" python3 -u "$E2E_SOURCE_DIR/flood.py" udp "$1" "$PANEL_ADDR" \
            "$PORT" "${@:2}" >"$WORK/$name.log" 2>&1 &
    else
        python3 -u "$E2E_SOURCE_DIR/flood.py" serial "$WORK/feed" "$@" >"$WORK/$name.log" 2>&1 &
    fi
    NAMED_PID[$name]=$!
    E2E_PIDS+=($!)
}

# Waits for a counted flood to finish.
flood_wait() { wait_for "${2:-60}" grep -q '^sent ' "$WORK/$1.log"; }

# ---- windows -------------------------------------------------------------------------------

# Prints the id of the visible top-level window with exactly this caption, waiting up to $2 s.
window_wait() {
    local caption=$1 limit=${2:-10} deadline id
    deadline=$((SECONDS + limit))
    while :; do
        id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

window_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# The layout table the build writes (tools/layout): E2E_LAYOUT, or the one beside the panel.
layout_init() {
    E2E_LAYOUT=${E2E_LAYOUT:-$1}
    [ -f "$E2E_LAYOUT" ] || die "no layout table at $E2E_LAYOUT (the build writes it)"
}

# The caption of a template's window (given by its Russian caption) in the language of the run.
caption_of() { python3 "$E2E_SOURCE_DIR/layout.py" "$E2E_LAYOUT" --caption "$1" "${E2E_LANG:-ru}"; }

# Any other operator text in the language of the run, from the translation the panel is built
# with (an optional context tells apart a text with several Englishes).
text_of() {
    if [ "${E2E_LANG:-ru}" = en ]; then
        python3 "$E2E_SOURCE_DIR/words.py" "$E2E_SOURCE_DIR/../../i18n/dravent_en.ts" "$@"
    else
        echo "$1"
    fi
}

# Control NAME of the window captioned CAPTION: "x y w h width height", its rectangle and the
# template's size in dialog units. A name the table does not hold fails, saying so.
layout_of() { python3 "$E2E_SOURCE_DIR/layout.py" "$E2E_LAYOUT" "$1" "$2"; }

# Where window WIN (captioned CAPTION) draws its controls, as shell assignments X, Y, WIDTH,
# HEIGHT: without a window manager, the X window itself.
window_client_area() { xdotool getwindowgeometry --shell "$1"; }

# Screen point at the centre of control NAME (as res/NamedControl.h names it) of window WIN
# (captioned CAPTION): CX, CY. A fourth argument replaces the control's height (a closed
# drop-down list is the top 12 units of its template rectangle). An unknown control ends the test.
control_centre() {
    local win=$1 caption=$2 name=$3 height=${4:-}
    local layout x y w h tw th
    layout=$(layout_of "$caption" "$name") || die "no control $name in the layout of $caption"
    read -r x y w h tw th <<<"$layout"
    [ -n "$height" ] && h=$height
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(window_client_area "$win" "$caption")"
    CX=$((X + (2 * x + w) * WIDTH / (2 * tw)))
    CY=$((Y + (2 * y + h) * HEIGHT / (2 * th)))
}

click() {
    control_centre "$@"
    xdotool mousemove "$CX" "$CY" click 1
}

press() {
    control_centre "$@"
    xdotool mousemove "$CX" "$CY" mousedown 1
}

release() { xdotool mouseup 1; }

# Keys to window WIN, which gets the input focus first (there is no window manager).
keys_to() {
    local win=$1
    shift
    xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
    xdotool key --delay 30 "$@"
}

# Closes a message box captioned CAPTION (Enter presses its OK), waiting up to $2 s for it.
close_box() {
    local caption=$1 limit=${2:-10} box
    box=$(window_wait "$caption" "$limit") || return 1
    keys_to "$box" Return
    wait_for 5 window_gone "$caption"
}

# The window's opacity as the X property holds it (0..4294967295), empty if none.
window_opacity() {
    xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = \([0-9]*\)$/\1/p'
}

# 4294967295 is 255 * 16843009, so every level maps to an exact value.
opacity_of_level() { echo $(($1 * 16843009)); }

# The camera menu frame of device 1: cheap to send, so a test can mark "all before this
# has arrived" without waiting for time to pass.
MENU_FRAME="FF 01 00 07 00 5F 67"
STOP_FRAME="FF 01 00 00 00 00 01"
LEFT_FRAME="FF 01 00 04 1F 00 24"

send_marker() { click "$MAIN_WIN" Vostrel MenuOn; }

# The [Settings] values of the profile, one "Name=value" a line, sorted.
settings_lines() { awk '/^\[/ { s = ($0 == "[Settings]"); next } s && NF' "$(profile_file)" | sort; }

# The profile holds every default, as a first run writes them.
expect_default_settings() {
    local want got
    want=$(default_settings_lines)
    got=$(settings_lines)
    [ "$got" = "$want" ] && note "ok: the defaults, all of them" ||
        fail "first-run profile:"$'\n'"$got"$'\n'"expected"$'\n'"$want"
}

# What a first run writes, in the same form.
default_settings_lines() {
    sort <<'EOF'
BaudRate=2400
ComPort=1
FlagCom=0
FlagLan=1
Hue=220
IPAddress=192.168.0.93
IPAddress2=192.168.0.94
IPAddress3=192.168.0.95
IPAddress4=192.168.0.96
IPAddress5=192.168.0.97
IPAddress6=192.168.0.98
IPAddress7=192.168.0.99
IPAddress8=192.168.0.100
IPMask=255.255.255.0
IPPort=6000
Left=1
Protocol=0
StringNum=1-64
StringNum2=
StringNum3=
StringNum4=
StringNum5=
StringNum6=
StringNum7=
StringNum8=
Top=1
EOF
}

# Another platform's panel (tests/e2e/windows/wine.sh) replaces what differs there.
if [ -n "${E2E_OVERLAY:-}" ]; then
    # shellcheck source=/dev/null
    source "$E2E_OVERLAY"
fi
