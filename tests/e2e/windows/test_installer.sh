#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the panel, the libraries it loads and
# a Start-menu entry in place, and the installed panel starts (it answers --version, which
# needs every library it links); the uninstaller takes it all away again. The zip beside the
# installer holds the same files.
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
installed=(dravent.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/qwindows.dll
           tls/qschannelbackend.dll SDL2.dll
           libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe)
start_menu_entry() { find "$WINEPREFIX/drive_c" -iname 'Dravent.lnk' -path '*Start Menu*' | head -n 1; }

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

note "silent install"
wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer failed"
wineserver --wait
for file in "${installed[@]}"; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -n "$(start_menu_entry)" ] || fail "no Start-menu entry"

version=$(wine "$folder/dravent.exe" --version 2>"$work/version.err" | tr -d '\r')
wineserver --wait
[[ $version == "dravent "[0-9]* ]] && note "ok: the installed panel starts ($version)" ||
    fail "the installed panel did not answer --version: '$version' $(cat "$work/version.err")"

note "silent uninstall"
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller runs a copy of itself and returns at once; the server waits for it.
wineserver --wait
for file in "${installed[@]}"; do
    [ ! -e "$folder/$file" ] || fail "left behind: $file"
done
[ -z "$(start_menu_entry)" ] || fail "the Start-menu entry is left behind"

[ "$failed" -eq 0 ] && echo "installer: ok"
exit "$failed"
