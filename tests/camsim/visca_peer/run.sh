#!/usr/bin/env bash
# dravent-camsim --visca driven by someone else's client: the npm package visca-over-ip 1.0.16
# on the simulator's raw VISCA over UDP.
#   run.sh --install CACHE   install the package into CACHE (skipped when it is there)
#   run.sh CAMSIM CACHE      install, then drive the simulator with the package's ViscaCamera
# Exit 77 (skipped) when node or npm is missing or the package cannot be installed.
set -uo pipefail
export LC_ALL=C.UTF-8

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PACKAGE_NAME=visca-over-ip
PACKAGE_VERSION=1.0.16
# shellcheck source=tests/camsim/npm_peer.sh
. "$HERE/../npm_peer.sh"

CAMSIM=$(readlink -f "${1:?usage: run.sh CAMSIM CACHE}")
CACHE=${2:?usage: run.sh CAMSIM CACHE}
[ -x "$CAMSIM" ] || die "no simulator at $CAMSIM"
install_package "$CACHE"
export VISCA_PEER_MODULES=$CACHE/node_modules

WORK=$(mktemp -d /tmp/dravent-visca-peer.XXXXXX) || die "no work directory"
SIM_PID=
cleanup() {
    [ -n "$SIM_PID" ] && kill -TERM "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

"$CAMSIM" --visca --visca-udp 0 >"$WORK/sim.log" 2>"$WORK/sim.err" &
SIM_PID=$!
PORT=
for _ in $(seq 100); do
    PORT=$(sed -n 's|^visca-udp: 127.0.0.1:\([0-9]*\)$|\1|p' "$WORK/sim.log")
    [ -n "$PORT" ] && break
    kill -0 "$SIM_PID" 2>/dev/null || die "the simulator did not start: $(cat "$WORK/sim.err")"
    sleep 0.05
done
[ -n "$PORT" ] || die "the simulator named no port"

node "$HERE/peer.js" "$PORT" || die "the npm client's session"$'\n'"$(cat "$WORK/sim.log")"
kill -TERM "$SIM_PID"
wait "$SIM_PID" || die "the simulator did not end cleanly"
SIM_PID=

# The simulator read each command as the client meant it.
for line in "drive left/- speed 12/1" "drive stop" "zoom tele speed 2" "zoom stop" \
    "memory set 3" "memory recall 3"; do
    grep -qE "^udp 127\.0\.0\.1:[0-9]+ $line\$" "$WORK/sim.log" ||
        die "the simulator logged no '$line'"$'\n'"$(cat "$WORK/sim.log")"
done
grep -q "syntax error" "$WORK/sim.log" && die "the simulator refused a command of the npm client"
echo "PASS"
