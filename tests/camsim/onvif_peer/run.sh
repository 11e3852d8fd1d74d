#!/usr/bin/env bash
# dravent-camsim --onvif driven by someone else's client: the npm package onvif 0.8.1.
#   run.sh --install CACHE   install the package into CACHE (skipped when it is there)
#   run.sh CAMSIM CACHE      install, then drive the simulator with the package's Cam class on
#                            127.0.0.1, and probe it with the package's multicast Discovery
#                            inside a network namespace of its own (root only)
# Exit 77 (skipped) when node or npm is missing, the package cannot be installed, or, for the
# discovery part, without root.
set -uo pipefail
export LC_ALL=C.UTF-8

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PACKAGE_NAME=onvif
PACKAGE_VERSION=0.8.1
# shellcheck source=tests/camsim/npm_peer.sh
. "$HERE/../npm_peer.sh"

CAMSIM=$(readlink -f "${1:?usage: run.sh CAMSIM CACHE}")
CACHE=${2:?usage: run.sh CAMSIM CACHE}
[ -x "$CAMSIM" ] || die "no simulator at $CAMSIM"
install_package "$CACHE"
export ONVIF_PEER_MODULES=$CACHE/node_modules

WORK=$(mktemp -d /tmp/dravent-onvif-peer.XXXXXX) || die "no work directory"
SIM_PID=
DRAIN_PID=
NETNS=
cleanup() {
    local status=$?
    [ -n "$SIM_PID" ] && kill -TERM "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null
    [ -n "$DRAIN_PID" ] && wait "$DRAIN_PID" 2>/dev/null
    [ -n "$NETNS" ] && ip netns del "$NETNS" 2>/dev/null
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        for log in "$WORK"/*.log; do [ -s "$log" ] && { echo "== $log"; tail -n 40 "$log"; }; done
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Starts the simulator (through PREFIX, e.g. "ip netns exec NS") on a free port; its lines go
# to $WORK/NAME.log. Sets SIM_PID and SIM_PORT once its first line names the port.
start_sim() {
    local name=$1
    shift
    local fifo=$WORK/$name.fifo line
    mkfifo "$fifo" || die "mkfifo"
    "$@" >"$fifo" 2>"$WORK/$name.err" &
    SIM_PID=$!
    exec 3<"$fifo"
    IFS= read -r -t 10 -u 3 line || die "the simulator did not start: $(cat "$WORK/$name.err")"
    echo "$line" >"$WORK/$name.log"
    SIM_PORT=$(sed -n 's|^onvif: http://[0-9.]*:\([0-9]*\)/.*|\1|p' <<<"$line")
    [ -n "$SIM_PORT" ] || die "no port in '$line'"
    cat <&3 >>"$WORK/$name.log" &
    DRAIN_PID=$!
    exec 3<&-
}

stop_sim() {
    kill -TERM "$SIM_PID" 2>/dev/null
    wait "$SIM_PID" || die "the simulator did not end cleanly"
    wait "$DRAIN_PID"
    SIM_PID= DRAIN_PID=
}

# Every operation given appears in the simulator's log (one line a request).
expect_logged() {
    local log=$1 operation
    shift
    for operation in "$@"; do
        grep -qE "^$operation( |$)" "$log" || die "the simulator logged no $operation"$'\n'"$(cat "$log")"
    done
    note "the simulator logged $*"
}

USER_NAME=operator
export DRAVENT_CAMSIM_ONVIF_PASSWORD=peer-secret-1
start_sim cam "$CAMSIM" --onvif --onvif-port 0 --onvif-discovery-port 0 --onvif-user "$USER_NAME"
node "$HERE/peer.js" cam 127.0.0.1 "$SIM_PORT" "$USER_NAME" "$DRAVENT_CAMSIM_ONVIF_PASSWORD" ||
    die "the npm client's session"
stop_sim
expect_logged "$WORK/cam.log" GetSystemDateAndTime GetServices GetProfiles ContinuousMove Stop \
    SetPreset GetPresets GotoPreset
grep -q "$DRAVENT_CAMSIM_ONVIF_PASSWORD" "$WORK/cam.log" && die "the log shows the password"
grep -q "refused" "$WORK/cam.log" && die "the simulator refused a request of the npm client"

start_sim ignorer "$CAMSIM" --onvif --onvif-port 0 --onvif-discovery-port 0 --onvif-user "$USER_NAME" \
    --onvif-ignore-first-stop
node "$HERE/peer.js" ignorer 127.0.0.1 "$SIM_PORT" "$USER_NAME" "$DRAVENT_CAMSIM_ONVIF_PASSWORD" ||
    die "the npm client against a camera that ignores the first Stop"
stop_sim
grep -q "^Stop .*(ignored: ignore-first-stop)" "$WORK/ignorer.log" ||
    die "the simulator logged no ignored Stop"$'\n'"$(cat "$WORK/ignorer.log")"

# The package's Discovery probes by multicast only: sim and probe meet on the loopback of a
# namespace of their own, where 239.255.255.250 is routed to lo.
[ "$(id -u)" -eq 0 ] || skip "discovery needs root for a network namespace (the Cam part passed)"
ip netns list >/dev/null 2>&1 || skip "ip netns is unavailable (the Cam part passed)"
NETNS=dravent-onvif-peer-$$
ip netns add "$NETNS" || die "cannot add namespace $NETNS"
ip netns exec "$NETNS" ip link set lo up multicast on || die "lo in $NETNS"
ip netns exec "$NETNS" ip route add 224.0.0.0/4 dev lo src 127.0.0.1 || die "multicast route in $NETNS"
start_sim discovery ip netns exec "$NETNS" "$CAMSIM" --onvif --onvif-port 0 --onvif-name peer-cam
ip netns exec "$NETNS" node "$HERE/peer.js" discover "$SIM_PORT" peer-cam ||
    die "the npm client's discovery"
stop_sim
grep -q "^Probe from 127.0.0.1:[0-9]* answered: http://127.0.0.1:$SIM_PORT/onvif/device_service" \
    "$WORK/discovery.log" || die "the simulator logged no answered probe"$'\n'"$(cat "$WORK/discovery.log")"
note "discovery answered"
echo "PASS"
