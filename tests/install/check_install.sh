#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR under /usr and checks that exactly the expected
# files arrive: both programs executable, the menu entry, the scalable icon, one PNG per
# size with that size in its header, the simulator's guide.
# Usage: check_install.sh BUILD_DIR ICON_SIZE...
set -euo pipefail
build=$1
shift
sizes=("$@")

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
  bin/dravent
  bin/dravent-camsim
  share/applications/dravent.desktop
  share/icons/hicolor/scalable/apps/dravent.svg
  share/doc/dravent/camsim.md
)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/dravent.png")
done

# Nothing missing and nothing extra (no libraries or test programs in the package).
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "installed files differ from the expected list (< expected, > installed)"
fi

for program in bin/dravent bin/dravent-camsim; do
  [ -x "$root/$program" ] || fail "$program is not executable"
done

grep -qx 'Exec=dravent' "$root/share/applications/dravent.desktop" || fail "Exec line"
grep -qx 'Icon=dravent' "$root/share/applications/dravent.desktop" || fail "Icon line"

# PNG: an 8-byte signature, then the IHDR chunk with width and height as 32-bit big-endian.
for size in "${sizes[@]}"; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/dravent.png
  read -r -a head <<<"$(od -An -tu1 -w24 -N24 "$png")"
  [ "${head[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG"
  width=$(( (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19] ))
  height=$(( (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23] ))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
    fail "$png is ${width}x${height}, expected ${size}x${size}"
done
echo "installed ${#expected[@]} files as expected"
