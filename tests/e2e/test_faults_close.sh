#!/usr/bin/env bash
# Closing the panel while datagrams (from an endpoint and from elsewhere) and serial bytes keep
# arriving, many times over (E2E_CLOSE_RUNS, 100 unless set): every run ends within 10 s with
# status 0, alternately through Escape and through "Выход".
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init
runs=${E2E_CLOSE_RUNS:-100}

pty_start
write_profile FlagCom=1 FlagLan=1 Ports/COM1="$WORK/com1"
# A steady stream rather than the most the machine can send: the panel must start 100 times.
flood_start from_endpoint udp "$CAM1_ADDR" 0 11 2
flood_start from_stranger udp "$STRANGER_ADDR" 0 12 2
flood_start serial serial 0 13 2

failures=0
for run in $(seq "$runs"); do
    panel_start "$WORK/panel-runs.log"
    if ! MAIN_WIN=$(window_wait Vostrel 15); then
        fail "run $run: no main window"
        failures=$((failures + 1))
        stop_pid "$PANEL_PID"
        continue
    fi
    # Vary the moment of the close a little; the traffic never stops.
    sleep "0.$((RANDOM % 3))"
    if [ $((run % 2)) -eq 0 ]; then
        how=Escape
        keys_to "$MAIN_WIN" Escape
    else
        how=Выход
        click "$MAIN_WIN" Vostrel Exit
    fi
    if ! panel_wait_exit 10; then
        fail "run $run ($how): still running 10 s after the close"
        failures=$((failures + 1))
        stop_pid "$PANEL_PID"
    elif [ "$PANEL_STATUS" != 0 ]; then
        fail "run $run ($how): exit status $PANEL_STATUS"
        failures=$((failures + 1))
    fi
    [ "$failures" -ge 5 ] && die "stopping after $failures failed runs"
done
for flood in from_endpoint from_stranger serial; do
    alive "${NAMED_PID[$flood]}" || fail "the $flood traffic stopped before the runs did"
    stop_named "$flood"
    note "$flood: $(cat "$WORK/$flood.log")"
done
[ "$failures" -eq 0 ] && note "ok: $runs closes, each clean and in time"
