#!/usr/bin/env bash
# The Windows panel's profile in the registry (run with E2E_OVERLAY=windows/wine.sh): a first run
# writes every default under HKCU\Software\Kelmora\dravent\Settings with the names and values
# of the Linux profile, numbers as DWORD and texts as strings; "Выход" stores the opacity level.
source "$(dirname "$0")/../lib.sh"
[ -n "${E2E_OVERLAY:-}" ] || skip "the registry is the Windows panel's (E2E_OVERLAY)"
e2e_init "$@"
net_init

note "first run on an empty registry"
panel_start
panel_wait_main
expect_default_settings

# Addresses and group strings are texts; every other value is a number.
want_types=$(default_settings_lines | sed 's/=.*//' | while read -r name; do
    case $name in IPAddress* | IPMask | StringNum*) echo "$name REG_SZ" ;; *) echo "$name REG_DWORD" ;; esac
done | sort)
got_types=$(registry_lines --types)
[ "$got_types" = "$want_types" ] && note "ok: numbers as DWORD, texts as strings" ||
    fail "value types:"$'\n'"$got_types"$'\n'"expected"$'\n'"$want_types"

note "Выход after one Shift+'+'"
wait_for 10 eval '[ "$(window_opacity "$MAIN_WIN")" = "$(opacity_of_level 220)" ]' ||
    fail "the window did not fade in to 220"
keys_to "$MAIN_WIN" shift+plus   # the level steps from 220 to 225
click "$MAIN_WIN" Vostrel Exit
panel_wait_exit 20 && [ "$PANEL_STATUS" = 0 ] || fail "the panel did not end cleanly ($PANEL_STATUS)"
hue=$(profile_value Hue)
[ "$hue" = 225 ] && note "ok: Hue 225 stored" || fail "Hue is '$hue', expected 225"
