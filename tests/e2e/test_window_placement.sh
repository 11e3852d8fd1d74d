#!/usr/bin/env bash
# The line monitor opens beside the main window on a 1024x768 screen: wholly on the screen,
# clear of the main window, with the main window at the left and at the right edge; moved by
# the operator, it reopens where it was left in the next run, kept in its own profile section.
E2E_SCREEN=1024x768
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
net_init

# X Y WIDTH HEIGHT of a window (no window manager: no frame).
geometry_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The monitor lies wholly on the 1024x768 screen and does not cover the main window.
check_beside() {
    local name=$1 main monitor
    main=$(geometry_of "$MAIN_WIN")
    monitor=$(geometry_of "$MONITOR")
    note "$name: main window $main, monitor $monitor"
    python3 - "$main" "$monitor" <<'PY' || fail "$name: the monitor is not beside the panel"
import sys
mx, my, mw, mh = map(int, sys.argv[1].split())
x, y, w, h = map(int, sys.argv[2].split())
assert x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768, "off the screen"
clear = x >= mx + mw or x + w <= mx or y >= my + mh or y + h <= my
assert clear, "over the main window"
PY
}

open_monitor() {
    keys_to "$MAIN_WIN" ctrl+m
    MONITOR=$(window_wait "Монитор линии" 10) || die "$1: the monitor did not open"
    sleep 0.3
}

close_panel() {
    keys_to "$MAIN_WIN" Escape
    panel_wait_exit 10 || fail "$1: the panel did not end"
}

cam_start cam "$CAM1_ADDR"
for place in "left 1" "right 830"; do
    read -r name left <<<"$place"
    write_profile Left="$left" Top=200
    panel_start
    panel_wait_main
    open_monitor "$name"
    check_beside "main at the $name edge"
    [ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT-$name.png"
    close_panel "$name"
done

note "moved by the operator"
write_profile Left=1 Top=1
panel_start
panel_wait_main
open_monitor moved
xdotool windowmove --sync "$MONITOR" 0 340
keys_to "$MONITOR" Escape
window_gone "Монитор линии" || wait_for 5 window_gone "Монитор линии" || fail "the monitor stayed"
close_panel moved
section=$(awk '/^\[/ { s = ($0 == "[LineMonitorWindow]"); next } s && NF' "$(profile_file)" | sort)
[ "$(grep -c '^\(Left=0\|Top=340\)$' <<<"$section")" -eq 2 ] ||
    fail "the moved monitor's place is not in [LineMonitorWindow]: $section"
settings_lines | grep -q '^\(Width\|Height\)=' && fail "the monitor's place went into [Settings]"

panel_start
panel_wait_main
open_monitor reopened
[ "$(geometry_of "$MONITOR" | cut -d' ' -f1-2)" = "0 340" ] ||
    fail "the monitor reopened at $(geometry_of "$MONITOR"), not where it was left"
close_panel reopened
