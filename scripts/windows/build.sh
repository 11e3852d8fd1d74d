#!/usr/bin/env bash
# Cross-builds the Windows panel against the Qt from scripts/windows/qt.sh (built first when
# missing) into build-win/ (or $1), then makes the installer and the portable zip in out/:
# dravent-<version>-win64.exe and dravent-<version>-win64.zip.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
dir=${1:-$top/build-win}
out=$top/out

"$top/scripts/setup.sh"
"$top/scripts/windows/qt.sh"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  # qt-cmake chains the MinGW toolchain file through Qt's own.
  "$DRAVENT_WIN_QT/bin/qt-cmake" -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
    -DDRAVENT_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -- -j"$(nproc)" | { grep -v '^\[' || true; }

mkdir -p "$out"
rm -f "$out"/dravent-*-win64.exe "$out"/dravent-*-win64.zip
(cd "$dir" && cpack -B "$out" >/dev/null)
# CPack leaves its staging tree next to the packages.
rm -rf "$out/_CPack_Packages"
ls "$out"/dravent-*-win64.*
