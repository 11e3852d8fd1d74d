#!/usr/bin/env bash
# The core without Qt (model, platform interfaces, protocol, links, app, wiring) with its unit
# and link tests, and SDL's joystick (SDL2 from scripts/windows/sdl.sh, built first when
# missing), cross-built for 64-bit Windows with MinGW-w64 and run under Wine:
#   scripts/windows/core-tests.sh [--build-only] [build folder] [ctest arguments]
# The build folder defaults to build-win-core; its Wine prefix is made there at the first run.
# --build-only configures and builds and runs nothing (the test command runs ctest itself).
# Non-zero when the build or a test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
dir=${1:-$top/build-win-core}
shift || true
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
"$top/scripts/setup.sh"
"$top/scripts/windows/sdl.sh"
# Release: the tests check behaviour, and the executables stay small without debug data.
"$top/scripts/build.sh" "$dir" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DDRAVENT_BUILD_UI=OFF -DCMAKE_PREFIX_PATH="$DRAVENT_WIN_SDL" \
  -DDRAVENT_WERROR=ON
$build_only && exit 0
cd "$dir"
ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
