#!/usr/bin/env bash
# The suites on Qt without widgets (the ONVIF messages, the ONVIF client with its HTTP and TLS
# transport, the IP cameras with the Credential Manager), cross-built against Qt for Windows
# from scripts/windows/qt.sh and run under Wine:
#   scripts/windows/qt-tests.sh [--build-only] [build folder] [ctest arguments]
# The build folder defaults to build-win-qt; its Wine prefix is made there at the first run.
# --build-only configures and builds and runs nothing (the test command runs ctest itself).
# Exits 77 with a clear message when Qt for Windows is not built here; non-zero when the build
# or a test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
dir=${1:-$top/build-win-qt}
shift || true
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
if [ ! -f "$DRAVENT_WIN_QT/.complete" ]; then
  echo "SKIPPED: the Windows tests on Qt need Qt for Windows in $DRAVENT_WIN_QT;" \
    "scripts/windows/qt.sh builds it (35-45 minutes, once per machine)."
  exit 77
fi
"$top/scripts/setup.sh"
"$top/scripts/windows/qt.sh"
"$top/scripts/windows/sdl.sh"
# Qt's toolchain file chains the MinGW one, as qt-cmake does. Release, as in the core lane.
"$top/scripts/build.sh" "$dir" \
  -DCMAKE_TOOLCHAIN_FILE="$DRAVENT_WIN_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DDRAVENT_BUILD_UI=OFF -DCMAKE_PREFIX_PATH="$DRAVENT_WIN_SDL" \
  -DDRAVENT_WERROR=ON
$build_only && exit 0
cd "$dir"
ctest --output-on-failure --timeout 600 -j"$(nproc)" -L 'onvif|ipcam' "$@"
