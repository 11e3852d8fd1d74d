#!/usr/bin/env bash
# Cross-builds the Windows panel against the Qt from scripts/windows/qt.sh and the SDL2 from
# scripts/windows/sdl.sh (each built first when missing) into build-win/ (or $1), then makes the
# installer and the portable zip in out/: dravent-<version>-win64.exe and
# dravent-<version>-win64.zip.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
dir=${1:-$top/build-win}
out=$top/out

"$top/scripts/setup.sh"
"$top/scripts/windows/qt.sh"
"$top/scripts/windows/sdl.sh"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  # qt-cmake chains the MinGW toolchain file through Qt's own.
  "$DRAVENT_WIN_QT/bin/qt-cmake" -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$DRAVENT_WIN_SDL" -DDRAVENT_BUILD_TESTS=OFF -DDRAVENT_WERROR=ON >/dev/null
elif ! grep -q "^CMAKE_PREFIX_PATH:[A-Z]*=$DRAVENT_WIN_SDL\$" "$dir/CMakeCache.txt" ||
  ! grep -q "^DRAVENT_WERROR:BOOL=ON\$" "$dir/CMakeCache.txt"; then
  # A folder configured before SDL was built for Windows, or before warnings stopped it: our
  # own cross build, with a known compiler, stops on a warning as the test command's trees do.
  cmake -S "$top" -B "$dir" -DCMAKE_PREFIX_PATH="$DRAVENT_WIN_SDL" -DDRAVENT_WERROR=ON >/dev/null
fi
cmake --build "$dir" -- -j"$(nproc)" | { grep -v '^\[' || true; }

mkdir -p "$out"
rm -f "$out"/dravent-*-win64.exe "$out"/dravent-*-win64.zip
(cd "$dir" && cpack -B "$out" >/dev/null)
# CPack leaves its staging tree next to the packages.
rm -rf "$out/_CPack_Packages"
ls "$out"/dravent-*-win64.*
