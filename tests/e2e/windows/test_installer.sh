#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the panel, the libraries it loads and
# a Start-menu entry in place, and the installed panel starts (it answers --version, which
# needs every library it links); the uninstaller takes it all away again. The zip beside the
# installer holds the same files. The machine's consent to plain passwords (PlainPasswords under
# HKLM\Software\Kelmora\dravent\Onvif) is on only after an install with /PLAINPASSWORDS=1, and
# the uninstaller takes it away, leaving the users' own keys alone.
#   $1                the installer (dravent-<version>-win64.exe)
#   E2E_WINE_TEMPLATE a prepared Wine prefix, copied for the test
set -uo pipefail
installer=$(readlink -f "${1:?usage: test_installer.sh dravent-<version>-win64.exe}")
[ -d "${E2E_WINE_TEMPLATE:-}" ] || { echo "FAIL: no prepared Wine prefix (E2E_WINE_TEMPLATE)"; exit 1; }
work=$(mktemp -d /tmp/dravent-installer.XXXXXX)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
cp -a "$E2E_WINE_TEMPLATE" "$WINEPREFIX" || exit 1

failed=0
fail() { echo "FAIL: $*"; failed=1; }
note() { echo "-- $*"; }

folder="$WINEPREFIX/drive_c/Program Files/Dravent"
installed=(dravent.exe dravent-network.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll
           platforms/qwindows.dll tls/qschannelbackend.dll SDL2.dll
           libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe)
start_menu_entry() { find "$WINEPREFIX/drive_c" -iname 'Dravent.lnk' -path '*Start Menu*' | head -n 1; }
onvif='HKLM\Software\Kelmora\dravent\Onvif'

# A registry value in the 64-bit view, the panel's, as "TYPE DATA"; "missing" when reg finds no
# such key or value; anything else reg says, as it says it.
reg_value() {
    local out
    out=$(wine reg query "$1" /v "$2" /reg:64 2>&1 | tr -d '\r')
    case $out in
        *"Unable to find"*) echo missing ;;
        *) awk -v name="$2" '$1 == name { print $2, $3 }' <<<"$out" | grep . ||
               echo "unreadable: $out" ;;
    esac
}

# A silent install with the given switches, then what it left in PlainPasswords. Each install
# after the first runs the uninstaller of the one before.
install_expecting() {
    local want=$1 got
    shift
    note "silent install $*"
    wine "$installer" /S "$@" >>"$work/install.log" 2>&1 || fail "the installer failed ($*)"
    wineserver --wait
    got=$(reg_value "$onvif" PlainPasswords)
    if [ "$got" = "$want" ]; then
        note "ok: PlainPasswords $got"
    else
        fail "PlainPasswords after an install with '$*': '$got', expected '$want'"
    fi
}

# The portable zip beside the installer holds the same files (but the uninstaller) under its
# one top folder, named after it.
zip=${installer%.exe}.zip
note "the portable zip"
if [ -f "$zip" ]; then
    listing=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
    for file in "${installed[@]}"; do
        [ "$file" = Uninstall.exe ] || grep -qxF "$(basename "$zip" .zip)/$file" <<<"$listing" ||
            fail "not in the zip: $file"
    done
else
    fail "no zip beside the installer ($zip)"
fi

install_expecting missing
for file in "${installed[@]}"; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -n "$(start_menu_entry)" ] || fail "no Start-menu entry"

version=$(wine "$folder/dravent.exe" --version 2>"$work/version.err" | tr -d '\r')
wineserver --wait
[[ $version == "dravent "[0-9]* ]] && note "ok: the installed panel starts ($version)" ||
    fail "the installed panel did not answer --version: '$version' $(cat "$work/version.err")"

install_expecting "REG_DWORD 0x1" /PLAINPASSWORDS=1
install_expecting missing
install_expecting "REG_DWORD 0x1" /PLAINPASSWORDS=1

# A user's own setting, which the uninstaller must leave.
user_key='HKCU\Software\Kelmora\dravent\Settings'
wine reg add "$user_key" /v Hue /t REG_DWORD /d 225 /f >/dev/null 2>&1 ||
    fail "cannot write $user_key"
note "silent uninstall"
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller runs a copy of itself and returns at once; the server waits for it.
wineserver --wait
for file in "${installed[@]}"; do
    [ ! -e "$folder/$file" ] || fail "left behind: $file"
done
[ -z "$(start_menu_entry)" ] || fail "the Start-menu entry is left behind"
got=$(reg_value "$onvif" PlainPasswords)
[ "$got" = missing ] || fail "PlainPasswords after the uninstaller: '$got'"
# Its keys too, once empty, up to the maker's.
maker=$(wine reg query 'HKLM\Software\Kelmora' /reg:64 2>&1)
[[ $maker == *"Unable to find the specified registry key"* ]] ||
    fail "HKLM\Software\Kelmora is left behind: $maker"
got=$(reg_value "$user_key" Hue)
[ "$got" = "REG_DWORD 0xe1" ] || fail "the uninstaller changed $user_key: Hue '$got'"

[ "$failed" -eq 0 ] && echo "installer: ok"
exit "$failed"
