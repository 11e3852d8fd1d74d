#!/usr/bin/env bash
# Builds the Debian package from a build tree into a temporary folder and checks it as a
# distribution would: lintian without an error or a warning, the version and maintainer
# from CMake, a description of lines under 80 characters.
# Usage: check_package.sh BUILD_DIR VERSION MAINTAINER
source "$(dirname "$0")/lib.sh"
build=$1
version=$2
maintainer=$3

(cd "$build" && cpack -G DEB -B "$work" >/dev/null) || fail "cpack could not build the package"
debs=("$work"/dravent_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no dravent_${version}_*.deb in the cpack output"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "maintainer is not $maintainer"
long=$(dpkg-deb -f "$deb" Description | awk 'length($0) >= 80')
[ -z "$long" ] || fail "description lines of 80 characters or more: $long"

# SDL2 is loaded at run time, only for a joystick: the program does not link it, and the
# package names it itself, as dpkg-shlibdeps cannot see it.
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0 (>= ' || fail "the package does not depend on SDL2"
dpkg-deb -x "$deb" "$work/unpacked" || fail "cannot unpack the package"
if readelf -d "$work/unpacked/usr/bin/dravent" | grep -q 'NEEDED.*libSDL2'; then
  fail "the program links SDL2, which every start would then load"
fi
# Qt Network comes with the network module, loaded at an IP camera's first request: the program
# does not link it, the module does, and the package depends on it through the module.
if readelf -d "$work/unpacked/usr/bin/dravent" | grep -q 'NEEDED.*libQt6Network'; then
  fail "the program links Qt Network, which every start would then load"
fi
module=("$work"/unpacked/usr/lib/*/dravent/dravent-network.so)
[ -f "${module[0]}" ] || fail "the package holds no network module"
readelf -d "${module[0]}" | grep -q 'NEEDED.*libQt6Network' || fail "the network module does not link Qt Network"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6network6' ||
  fail "the package does not depend on Qt Network (through the network module)"

# Errors and warnings fail; informational tags are shown but pass.
lintian --fail-on error,warning --info "$deb" || fail "lintian"
echo "lintian: $(basename "$deb") passes"
