#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR under /usr and checks that exactly the expected
# files arrive: both programs executable, the menu entry and AppStream metadata named after
# the application id, the scalable icon, one PNG per size with that size in its header, the
# manual pages rendering without warnings, the copyright file, the changelog, the
# simulator's guide.
# Usage: check_install.sh BUILD_DIR APP_ID ICON_SIZE...
source "$(dirname "$0")/lib.sh"
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
app_id=$2
shift 2
sizes=("$@")

dest=$work/root
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr

expected=(
  bin/dravent
  bin/dravent-camsim
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/scalable/apps/dravent.svg
  share/man/man1/dravent.1.gz
  share/man/man1/dravent-camsim.1.gz
  share/doc/dravent/camsim.md
  share/doc/dravent/copyright
  share/doc/dravent/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/dravent.png")
done
# The program's modules, loaded by the program from there: the network's always, the
# keychain's in a build with QtKeychain.
private_libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/dravent
expected+=("$private_libdir/dravent-network.so")
if [ -f "$build/dravent-keychain.so" ]; then
  expected+=("$private_libdir/dravent-keychain.so")
fi

# Nothing missing and nothing extra (no test programs in the package; the only libraries are
# the program's modules).
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "installed files differ from the expected list (< expected, > installed)"
fi

for program in bin/dravent bin/dravent-camsim; do
  [ -x "$root/$program" ] || fail "$program is not executable"
done

desktop=$root/share/applications/$app_id.desktop
grep -qx 'Exec=dravent' "$desktop" || fail "Exec line"
grep -qx 'Icon=dravent' "$desktop" || fail "Icon line"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metadata does not launch $app_id.desktop"

# The metadata against the installed tree: its desktop file and icon are where it says.
appstreamcli validate-tree --strict --no-net "$dest" >/dev/null ||
  fail "appstreamcli validate-tree: $(appstreamcli validate-tree --strict --no-net "$dest")"

doc=$root/share/doc/dravent
head -n 1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
grep -qx 'License: Expat' "$doc/copyright" || fail "copyright names no licence"
# changelog.gz is CHANGELOG.md as a Debian changelog: every version, newest first, readable.
changelog=$work/changelog
zcat "$doc/changelog.gz" >"$changelog"
shipped=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 -S Version | sed "/^$/d")
written=$(sed -nE 's/^## ([^ ]+) \(.*/\1/p' "$top/CHANGELOG.md")
[ -n "$written" ] && [ "$shipped" = "$written" ] ||
  fail "changelog.gz holds versions '$shipped', CHANGELOG.md '$written'"

# Each page renders without a warning and has every section a reader looks for.
for page in dravent dravent-camsim; do
  gz=$root/share/man/man1/$page.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$gz" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "man $page has no $section section"
  done
done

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
