#!/usr/bin/env bash
# The end-to-end scripts find controls through the layout table the build writes: a named
# control lands on its centre, and a name the table does not hold (an old control number, a
# typing slip, a window that is not there) ends the test with a message before any click.
#   layout_lookup.sh <layout table>
set -uo pipefail
table=${1:?usage: layout_lookup.sh path/to/layout/controls.json}
unset E2E_OVERLAY
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
layout_init "$table"

status=0
calls=$(mktemp)
trap 'rm -f "$calls"' EXIT
# Each window's client area is twice its template in pixels, from (100, 200).
window_client_area() {
    case $2 in
        Vostrel) echo "X=100 Y=200 WIDTH=246 HEIGHT=310" ;;
        Дополнительно | Extended) echo "X=100 Y=200 WIDTH=170 HEIGHT=310" ;;
        Конфигурация | Configuration) echo "X=100 Y=200 WIDTH=752 HEIGHT=396" ;;
        *) echo "X=0 Y=0 WIDTH=1 HEIGHT=1" ;;
    esac
}
xdotool() { echo "xdotool $*" >>"$calls"; }

# caption, name, [height], the expected centre: twice the template's centre, from (100, 200).
while read -r caption name height cx cy; do
    [ "$height" = - ] && height=
    if ! (control_centre 0 "$caption" "$name" ${height:+"$height"} && [ "$CX $CY" = "$cx $cy" ]) >/dev/null; then
        echo "FAIL: $caption $name: not at ($cx, $cy)"
        status=1
    fi
done <<'EOF_CASES'
Vostrel Left - 192 438
Vostrel AuxList 12 147 252
Дополнительно Quick16 - 251 447
Конфигурация Save - 678 568
Extended Quick16 - 251 447
Configuration Save - 678 568
EOF_CASES

# Each window's caption in the other language, as the English runs look their windows up.
while read -r caption language expected; do
    got=$(python3 "$E2E_SOURCE_DIR/layout.py" "$E2E_LAYOUT" --caption "$caption" "$language")
    [ "$got" = "$expected" ] || { echo "FAIL: $caption in $language is '$got', not '$expected'"; status=1; }
done <<'EOF_CASES'
Дополнительно en Extended
Конфигурация en Configuration
Configuration ru Конфигурация
Vostrel en Vostrel
EOF_CASES

# caption, name: each must end the lookup with a message, and nothing may be clicked.
while read -r caption name; do
    : >"$calls"
    output=$( (click 0 "$caption" "$name") 2>&1)
    code=$?
    if [ "$code" -eq 0 ]; then
        echo "FAIL: $caption $name was found"
        status=1
    elif ! grep -q "FAIL: no control $name in the layout of $caption" <<<"$output"; then
        echo "FAIL: $caption $name failed without saying so: $output"
        status=1
    elif [ -s "$calls" ]; then
        echo "FAIL: $caption $name still clicked: $(cat "$calls")"
        status=1
    else
        echo "ok: $caption $name refused: $(grep '^layout: ' <<<"$output")"
    fi
done <<'EOF_CASES'
Vostrel NoSuchButton
Vostrel 1033
Vostrel left
Дополнительно Left
Nowhere Left
EOF_CASES
exit $status
