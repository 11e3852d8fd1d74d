#!/usr/bin/env bash
# Damaged profiles: every kind of bad value (missing, wrong kind, 0, 65535, "m", garbage text)
# in values of both kinds, and a damaged file. The panel always starts without a message;
# a value that counts as missing resets the whole profile to the defaults, any other is kept.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

# A complete profile unlike the defaults, so a reset shows in every value.
BASE=(IPPort=6001 BaudRate=9600 Hue=200 Left=40 Top=30 StringNum2=5 IPMask=255.255.0.0)

# value | what it is set to (@absent: removed, @empty: empty text, @file-...: the whole file
# replaced) | outcome
ROWS=(
    # missing values of both kinds
    "IPMask|@absent|reset" "IPAddress5|@absent|reset" "StringNum8|@absent|reset"
    "IPPort|@absent|reset" "Protocol|@absent|reset" "Hue|@absent|reset" "Top|@absent|reset"
    # 0
    "IPPort|0|reset" "BaudRate|0|reset" "ComPort|0|reset" "Protocol|0|kept" "Hue|0|kept"
    "Left|0|kept" "IPAddress2|0|kept"
    # 65535, the integers' missing-marker
    "Protocol|65535|reset" "FlagCom|65535|reset" "FlagLan|65535|reset" "Hue|65535|reset"
    "Left|65535|reset" "IPPort|65535|kept" "ComPort|65535|kept"
    # "m", the texts' missing-marker
    "StringNum5|m|reset" "IPMask|m|kept" "BaudRate|m|reset"
    # empty text
    "IPAddress|@empty|reset" "StringNum3|@empty|kept" "FlagLan|@empty|reset"
    # wrong kind: an integer as text, a text as a number, typed values of the file format
    "IPPort|six|reset" "IPAddress3|12345|kept" "Left|@Point(3 4)|reset"
    "IPMask|@Rect(1 2 3 4)|reset" "Hue|@ByteArray(77)|kept" "Top|4294967296|reset"
    # garbage text
    "ComPort|#%!garbage|reset" "IPAddress7|\\x01\\x7f;zz|kept" "StringNum4|;;,,--99999|kept"
    "Hue|300|kept"
    # the file itself
    "*|@file-empty|reset" "*|@file-binary|reset" "*|@file-no-settings|reset"
)


damage() {
    local key=$1 value=$2 file
    file=$(profile_file)
    case $value in
        @file-empty) : >"$file" ;;
        @file-binary) head -c 4096 /dev/urandom >"$file" ;;
        @file-no-settings) printf '[Other]\nIPPort=6001\n' >"$file" ;;
        @absent) write_profile "${BASE[@]}" "$key=@absent" ;;
        @empty) write_profile "${BASE[@]}" "$key=" ;;
        *) write_profile "${BASE[@]}" "$key=$value" ;;
    esac
}

for row in "${ROWS[@]}"; do
    IFS='|' read -r key value outcome <<<"$row"
    rm -rf "$WORK/config"
    write_profile "${BASE[@]}"
    damage "$key" "$value"
    cp "$(profile_file)" "$WORK/written.conf"
    panel_start
    first=$(window_wait 'Vostrel|Ошибка|dravent' 15) || {
        fail "$key=$value: no window at all"
        stop_pid "$PANEL_PID"
        continue
    }
    name=$(xdotool getwindowname "$first")
    if [ "$name" != Vostrel ]; then
        fail "$key=$value: a message box \"$name\" instead of the main window"
        stop_pid "$PANEL_PID"
        continue
    fi
    MAIN_WIN=$first
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"
    keys_to "$MAIN_WIN" Escape
    if ! panel_wait_exit 10 || [ "$PANEL_STATUS" != 0 ]; then
        fail "$key=$value: the panel did not end cleanly ($PANEL_STATUS)"
        continue
    fi
    if [ "$outcome" = reset ]; then
        [ "$(settings_lines)" = "$(default_settings_lines)" ] && [ "$X,$Y" = 1,1 ] ||
            fail "$key=$value: not reset to the defaults (window at $X,$Y)"$'\n'"$(settings_lines)"
    else
        cmp -s "$(profile_file)" "$WORK/written.conf" ||
            fail "$key=$value: the profile was changed"$'\n'"$(diff "$WORK/written.conf" "$(profile_file)")"
        case $key in Left | Top) ;; *) [ "$X,$Y" = 40,30 ] || fail "$key=$value: window at $X,$Y" ;; esac
    fi
    note "ok: $key=$value -> $outcome"
done
