#!/usr/bin/env bash
# Builds the Debian package into out/ from a release build in build-package/, then shows
# its control data and file list and checks it with lintian.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$top/build-package
out=$top/out
"$top/scripts/setup.sh"
# -O2 as Debian builds its packages; CPack strips the debug information.
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVENT_BUILD_TESTS=OFF -DDRAVENT_WERROR=OFF >/dev/null
"$top/scripts/build.sh" "$dir"

mkdir -p "$out"
rm -f "$out"/dravent_*.deb
(cd "$dir" && cpack -G DEB -B "$out" >/dev/null)
# CPack leaves its staging tree next to the package.
rm -rf "$out/_CPack_Packages"

deb=$(ls "$out"/dravent_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --fail-on error,warning "$deb"
echo "package: $deb"
