#!/usr/bin/env bash
# The real dravent.exe, installed as the zip holds it, under Wine on a private X server, in the
# end-to-end suite's network namespaces: the held button and AUX (test_controls), the endpoint
# routing and COM1 over a pty with both links (test_routing), the profile in the registry
# (windows/test_registry), an IP camera (windows/test_onvif), a table camera on COM2
# (windows/test_table_com), the held button and the extended
# panel once more in English (test_controls@en: NAME@LANG runs with E2E_LANG=LANG), then the
# installer installing and uninstalling; or only the tests named as arguments (test_controls,
# test_controls@en, windows/test_onvif, installer, ...). Needs Qt for Windows
# (scripts/windows/qt.sh); exits 77 with a clear message when it is missing. Needs root, as the
# end-to-end suite does.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"

if [ ! -f "$DRAVENT_WIN_QT/.complete" ]; then
  echo "SKIPPED: the Windows panel tests need Qt for Windows in $DRAVENT_WIN_QT;" \
    "scripts/windows/qt.sh builds it (35-45 minutes, once per machine)."
  exit 77
fi
"$top/scripts/windows/build.sh" || exit 1
# The camera simulator runs on the Linux side, and the Linux build writes the layout table.
"$top/scripts/build.sh" "$top/build" -DDRAVENT_WERROR=ON || exit 1

work=$(mktemp -d /tmp/dravent-wintest.XXXXXX)
trap 'rm -rf "$work"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
panel=$work/dravent
cmake --install "$top/build-win" --prefix "$panel" >/dev/null || exit 1
# The tests' own Windows helpers: where a window's client area lies, a credential kept.
for helper in client_rect credential; do
  x86_64-w64-mingw32-gcc-posix -O2 -municode -static -o "$work/$helper.exe" \
    "$top/tests/e2e/windows/$helper.c" -ladvapi32 || exit 1
done
# One prepared prefix, copied by each test. Its server must be gone before a test starts one
# inside its namespace. Wine keeps its own fonts out of the prefix's Fonts folder, where Qt looks
# for Tahoma, the Windows dialog face.
template=$work/prefix
WINEPREFIX=$template wineboot --init >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
WINEPREFIX=$template wineserver --wait
wine_fonts=/usr/share/wine/fonts   # fonts-wine
cp "$wine_fonts"/tahoma*.ttf "$template/drive_c/windows/Fonts/" || exit 1

# Named tests alone when given (a developer's rerun), else all of them and the installer.
names=("$@")
[ ${#names[@]} -gt 0 ] ||
  names=(test_controls test_routing windows/test_registry windows/test_onvif windows/test_table_com
    test_controls@en installer)
failed=()
for name in "${names[@]}"; do
  [ "$name" = installer ] && continue
  echo "== windows: $name"
  script=${name%@*}
  language=
  [ "$script" != "$name" ] && language=${name#*@}
  if ! E2E_LANG=$language E2E_OVERLAY="$top/tests/e2e/windows/wine.sh" E2E_CAMSIM="$top/build/tools/camsim/dravent-camsim" \
    E2E_LAYOUT="$top/build/layout/controls.json" \
    E2E_WINE_TEMPLATE="$template" E2E_CLIENT_RECT="$work/client_rect.exe" \
    E2E_CREDENTIAL="$work/credential.exe" \
    bash "$top/tests/e2e/$script.sh" "$panel/dravent.exe"; then
    failed+=("$name")
  fi
done
if [[ " ${names[*]} " == *" installer "* ]]; then
  echo "== windows: installer"
  installer=$(ls "$top"/out/dravent-*-win64.exe)
  if ! E2E_WINE_TEMPLATE="$template" bash "$top/tests/e2e/windows/test_installer.sh" "$installer"; then
    failed+=(installer)
  fi
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "windows failed: ${failed[*]}"
  exit 1
fi
echo "windows: all passed"
