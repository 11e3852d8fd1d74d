#!/usr/bin/env bash
# The line monitor on the real panel: opened with Ctrl+M, a held Left and its stop, then
# "Положение" (F5) after the pan, saved with Ctrl+S. The file must hold the sent frames and
# the simulator's answers in order, the answers carrying the position the simulator reports;
# on the network and on the pty.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

QUERIES=("FF 01 00 51 00 00 52" "FF 01 00 53 00 00 54" "FF 01 00 55 00 00 56")

# The answer frames the simulator says it sent, from its query lines, in query order.
answers_of() {
    sed -n 's/.* query \(pan\|tilt\|zoom\) position, answer \([0-9]*\).*/\1 \2/p' "$WORK/$1.log" |
        while read -r axis value; do
            case $axis in pan) code=0x59 ;; tilt) code=0x5B ;; zoom) code=0x5D ;; esac
            printf 'FF 01 00 %02X %02X %02X %02X\n' "$code" $((value >> 8)) $((value & 255)) \
                $(((1 + code + (value >> 8) + (value & 255)) & 255))
        done
}

# Checks the saved file: a header, the sent rows exactly WANT_SENT in order, the received
# rows exactly the answers in order, each answer after its query, and the pan in words.
check_saved() {
    local file=$1 cam=$2
    python3 - "$file" "$(answers_of "$cam")" "$LEFT_FRAME" "$STOP_FRAME" "${QUERIES[@]}" <<'PY'
import sys
path, answers, *sent_want = sys.argv[1:]
answers = answers.splitlines()
lines = open(path, encoding="utf-8").read().splitlines()
assert lines[0].split("\t") == ["Время", "Направление", "Линия", "Протокол", "Байты", "Значение"], lines[0]
rows = [l.split("\t") for l in lines[1:]]
sent = [r[4] for r in rows if r[1] == "отправлено"]
received = [r for r in rows if r[1] == "получено"]
# Besides the answers only the simulator's 'a' replies (the network needs one for --reply-to).
others = {r[5] for r in received if r[4].split()[3] not in ("59", "5B", "5D")}
assert others <= {"Камера 1: ответ 'a': 4660"}, f"other received rows: {others}"
got = [r[4] for r in received if r[4].split()[3] in ("59", "5B", "5D")]
assert sent == sent_want, f"sent rows {sent}"
assert len(answers) == 3 and got == answers, f"received rows {got}, simulator answered {answers}"
order = [r[4] for r in rows]
for query, answer in zip(sent_want[2:], answers):
    assert order.index(query) < order.index(answer), f"{answer} before {query}"
pan = int(answers[0].split()[4], 16) * 256 + int(answers[0].split()[5], 16)
words = next(r[5] for r in rows if r[4] == answers[0])
want = "положение: панорама %d,%02d°" % (pan // 100, pan % 100)
assert words.endswith(want), f"{words!r} is not {want!r}"
assert pan != 0, "the pan did not move the simulated camera"
print(f"ok: {len(rows)} rows; pan {pan / 100:.2f} degrees")
PY
}

# One round: the monitor open, Left held for a second, the position read, the rows saved.
round() {
    local name=$1 cam=$2
    export DRAVENT_MONITOR_SAVE_PATH=$WORK/$name.tsv
    panel_start
    panel_wait_main
    keys_to "$MAIN_WIN" ctrl+m
    local monitor
    monitor=$(window_wait "$(text_of "Монитор линии" LineMonitorWindow)" 10) ||
        die "$name: the monitor did not open"

    press "$MAIN_WIN" Vostrel Left
    cam_wait_frames "$cam" 1 || fail "$name: no frame while Left is held"
    sleep 1
    release
    cam_wait_frames "$cam" 2 || fail "$name: no stop after the release"

    keys_to "$monitor" F5
    cam_wait_frames "$cam" 5 || fail "$name: the three position queries did not arrive"
    expect_frames "$cam" 3 "$name: the queries after the stop" "${QUERIES[@]}"
    # The answers are drained every 50 ms; the file is written once they are in the table.
    wait_for 5 eval '[ "$(answers_of '"$cam"' | wc -l)" -eq 3 ]' || fail "$name: no answers"
    sleep 0.5
    keys_to "$monitor" ctrl+s
    wait_for 5 test -s "$DRAVENT_MONITOR_SAVE_PATH" || die "$name: nothing saved"
    if check_saved "$DRAVENT_MONITOR_SAVE_PATH" "$cam"; then
        note "ok: $name: sent frames and answers in order"
    else
        fail "$name: the saved rows"
        cat "$DRAVENT_MONITOR_SAVE_PATH"
    fi
    if [ -n "${E2E_SHOT:-}" ]; then
        import -window root "$E2E_SHOT-$name.png"
    fi
    keys_to "$MAIN_WIN" Escape
    panel_wait_exit 10 || fail "$name: the panel did not end"
}

note "network"
write_profile
cam_start cam "$CAM1_ADDR" --reply a=4660 --reply-to "$PANEL_ADDR:$PORT"
round network cam

note "serial line on a pty"
pty_start
cam_serial_start line
write_profile FlagCom=1 FlagLan=0 Ports/COM1="$WORK/com1"
round serial line
