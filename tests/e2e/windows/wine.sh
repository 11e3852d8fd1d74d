# The end-to-end tests with the Windows panel: sourced by lib.sh when E2E_OVERLAY names this
# file, it replaces what differs on Windows. The panel runs under Wine in its namespace; the
# profile lives in the registry of a private Wine prefix; COM1 is the prefix's com1 linked to
# the test's pty. Every Wine process of a test, the prefix's server included, runs inside the
# panel's namespace, since the server owns the sockets of the Windows processes.
#   E2E_CAMSIM        the Linux camera simulator (the Windows build has none)
#   E2E_LAYOUT        the layout table of the Linux build (a cross build writes none)
#   E2E_WINE_TEMPLATE a prepared prefix, copied for each test (making one takes half a minute)
# shellcheck shell=bash

# Gives function $1 the name $2 as well, so an override can call what it replaces.
copy_function() { eval "$(declare -f "$1" | sed "1s/^$1 /$2 /")"; }

PROFILE_KEY='HKCU\Software\Kelmora\dravent\Settings'

e2e_init() {
    DRAVENT=$(readlink -f "${1:?usage: test_x.sh path/to/dravent.exe}")
    CAMSIM=$(readlink -f "${E2E_CAMSIM:?E2E_CAMSIM names the Linux camera simulator}")
    [ -f "$DRAVENT" ] || die "no panel at $DRAVENT"
    [ -x "$CAMSIM" ] || die "no camera simulator at $CAMSIM"
    layout_init "${E2E_LAYOUT:?E2E_LAYOUT names the layout table of the Linux build}"
    [ -d "${E2E_WINE_TEMPLATE:-}" ] || die "no prepared Wine prefix (E2E_WINE_TEMPLATE)"
    [ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
    local tool
    for tool in wine wineserver Xvfb xdotool xprop socat python3; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    WORK=$(mktemp -d /tmp/dravent-wine.XXXXXX)
    export WINEPREFIX=$WORK/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    cp -a "$E2E_WINE_TEMPLATE" "$WINEPREFIX" || die "cannot copy the Wine prefix"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    start_x
}

copy_function e2e_cleanup e2e_cleanup_common
e2e_cleanup() {
    local status=$?
    [ -n "${PANEL_NS:-}" ] && ip netns exec "$PANEL_NS" wineserver -k 2>/dev/null
    (exit "$status")
    e2e_cleanup_common
}

# A Wine command in the panel's namespace.
in_panel_ns() { ip netns exec "$PANEL_NS" "$@"; }

panel_start() {
    local log=${1:-$WORK/panel.log}
    HOME="$WORK" ip netns exec "$PANEL_NS" wine "$DRAVENT" >>"$log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
}

# The profile as lib.sh writes it, then imported into the registry: numbers as DWORD values,
# everything else as text, as the panel writes them. [Ports] is left out: COM1 is the prefix's
# com1 (pty_start).
copy_function write_profile write_profile_file
write_profile() {
    write_profile_file "$@"
    local reg=$WORK/profile.reg
    awk '
        BEGIN { print "REGEDIT4"; print "" }
        /^\[Settings\]$/ { print "[HKEY_CURRENT_USER\\Software\\Kelmora\\dravent\\Settings]"; s = 1; next }
        /^\[Interface\]$/ { print "[HKEY_CURRENT_USER\\Software\\Kelmora\\dravent\\Interface]"; s = 1; next }
        /^\[/ { s = 0; next }
        s && index($0, "=") {
            name = substr($0, 1, index($0, "=") - 1); value = substr($0, index($0, "=") + 1)
            if (value ~ /^[0-9]+$/) printf "\"%s\"=dword:%08x\n", name, value
            else printf "\"%s\"=\"%s\"\n", name, value
        }' "$(profile_file)" >"$reg"
    in_panel_ns wine reg delete "$PROFILE_KEY" /f >/dev/null 2>&1
    in_panel_ns wine reg import "$(winepath_of "$reg")" >/dev/null 2>&1 || die "cannot import the profile"
}

winepath_of() { echo "Z:${1//\//\\}"; }

# The profile key as "Name=value" lines, sorted (a DWORD in decimal); with TYPES, "Name TYPE".
registry_lines() {
    in_panel_ns wine reg query "$PROFILE_KEY" 2>/dev/null | python3 -c '
import sys
types = len(sys.argv) > 1
rows = []
for line in sys.stdin:
    fields = line.rstrip("\r\n").split("    ")
    if len(fields) < 3 or fields[0] != "":
        continue
    name, kind, value = fields[1], fields[2], "    ".join(fields[3:])
    if kind == "REG_DWORD":
        value = str(int(value, 16))
    rows.append(name + " " + kind if types else name + "=" + value)
print("\n".join(sorted(rows)))
' "$@"
}

settings_lines() { registry_lines; }

profile_value() {
    local line
    line=$(settings_lines | grep "^$1=") || return 1
    echo "${line#*=}"
}

# Wine draws the frame of a window inside its X window: the client area comes from the window
# itself (client_rect.exe, built by scripts/windows/test.sh).
window_client_area() {
    in_panel_ns wine "${E2E_CLIENT_RECT:?E2E_CLIENT_RECT names client_rect.exe}" "$2" | tr -d '\r'
}

copy_function pty_start pty_start_linux
pty_start() {
    pty_start_linux
    ln -sfn "$WORK/com1" "$WINEPREFIX/dosdevices/com1" || die "cannot map COM1"
}
