#!/usr/bin/env bash
# SDL's own Linux joystick back-end takes the simulated stick for a joystick: plugged in after
# start, it appears with its name, axes, buttons and hat; what the test writes comes out as
# SDL's axis, hat and button events, value for value; unplugged, it goes; plugged in again, it
# comes back. Usage: stick_probe_test.sh path/to/dravent-stick-probe path/to/shim.so
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/stick.sh"
stick_private_mounts "$@"

PROBE=$(readlink -f "${1:?usage: stick_probe_test.sh probe shim}")
STICK_SHIM=$(readlink -f "${2:?usage: stick_probe_test.sh probe shim}")
[ -x "$PROBE" ] || die "no probe at $PROBE"
[ -f "$STICK_SHIM" ] || die "no shim at $STICK_SHIM"
command -v python3 >/dev/null || skip "python3 is not installed"
WORK=$(mktemp -d /tmp/dravent-stick.XXXXXX)
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM
stick_devices_init

ADDED="added Dravent Test Stick: 3 axes, 8 buttons, 1 hats"

with_stick exec "$PROBE" >"$WORK/probe.log" 2>"$WORK/probe.err" &
PROBE_PID=$!
E2E_PIDS+=("$PROBE_PID")
wait_for 10 grep -q '^ready ' "$WORK/probe.log" || die "the probe did not start"

probe_lines() { grep -v '^ready ' "$WORK/probe.log"; }
probe_wait_lines() { wait_for 10 eval '[ "$(probe_lines | wc -l)" -ge '"$1"' ]'; }

# Asserts the probe's lines from number FROM on (1-based, after "ready") are exactly these.
expect_lines() {
    local from=$1 what=$2
    shift 2
    local want got
    want=$(printf '%s\n' "$@")
    probe_wait_lines $((from + $# - 1)) || true
    got=$(probe_lines | tail -n "+$from")
    if [ "$got" = "$want" ]; then
        note "ok: $what"
    else
        fail "$what: the probe printed"$'\n'"$got"$'\n'"expected"$'\n'"$want"
    fi
}

[ "$(cat "$WORK/probe.log")" = "ready 0" ] && note "ok: no joystick before the plug" ||
    fail "before the plug the probe printed: $(cat "$WORK/probe.log")"

# Unplugged, SDL first brings every control back to rest, then reports the removal: lines from
# number FROM on are resting values only, then "removed". LINE: the number after them.
expect_removed() {
    local from=$1 what=$2 got
    wait_for 10 eval 'probe_lines | tail -n "+$from" | grep -q "^removed$"' || true
    got=$(probe_lines | tail -n "+$from")
    if grep -qvE '^(axis [0-9]+ 0|button [0-9]+ 0|hat 0 0)$' <<<"$(sed '$d' <<<"$got")" ||
        [ "$(tail -n 1 <<<"$got")" != removed ]; then
        fail "$what: the probe printed"$'\n'"$got"$'\n'"expected resting values, then removed"
    else
        note "ok: $what"
    fi
    LINE=$((from + $(wc -l <<<"$got")))
}

note "plug in, move every kind of input, unplug"
stick_plug
expect_lines 1 "the stick appears, its controls counted" "$ADDED"
wait_for 10 stick_held_by "$PROBE_PID" || fail "SDL did not keep the stick open"
# One change a report, then a report of two: SDL hands on each value as written. Before an
# axis's first move SDL sends its resting value.
moves=(
    "X=32767|axis 0 0;axis 0 32767"
    "Y=-32768|axis 1 0;axis 1 -32768"
    "RZ=-12000|axis 2 0;axis 2 -12000"
    "HAT0X=1|hat 0 2"
    "HAT0Y=-1|hat 0 3"
    "BTN1=1|button 0 1"
    "BTN8=1|button 7 1"
    "BTN1=0|button 0 0"
    "X=0 Y=0|axis 0 0;axis 1 0"
)
LINE=2
for move in "${moves[@]}"; do
    changes=${move%%|*}
    IFS=';' read -r -a want <<<"${move#*|}"
    # shellcheck disable=SC2086 # one word a change
    stick_move $changes
    expect_lines "$LINE" "$changes" "${want[@]}"
    LINE=$((LINE + ${#want[@]}))
done
stick_unplug
expect_removed "$LINE" "unplugged with a button held and the hat pressed, the stick goes"

note "plug in again"
stick_plug
expect_lines "$LINE" "it comes back" "$ADDED"
stick_move X=-32768
expect_lines $((LINE + 1)) "and moves" "axis 0 0" "axis 0 -32768"
stick_unplug
expect_removed $((LINE + 3)) "and goes again"
alive "$PROBE_PID" || fail "the probe ended: $(cat "$WORK/probe.err")"
