#!/usr/bin/env bash
# Builds SDL2 for the Windows panel's joystick drive from Debian's own libsdl2 sources (the
# version of the system's libsdl2-dev) with MinGW-w64 into a cache folder outside the build
# trees: SDL2.dll with its import library, headers and CMake package. Once per machine, and
# again when the options below change. Takes about 5 minutes on two idle cores.
#   DRAVENT_WIN_SDL  the cache folder (default ~/.cache/dravent/sdl2-win64)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
# shellcheck source=scripts/windows/lib.sh
. "$top/scripts/windows/lib.sh"

"$top/scripts/setup.sh"
version=$(dpkg-query -W -f='${Version}' libsdl2-dev)
# What the drive needs: the joystick with the back-ends SDL builds for Windows (RawInput,
# XInput, DirectInput, HIDAPI) and the virtual joystick the tests drive. The joystick's
# DirectInput back-end and its device notifications use the hidden helper window of SDL's
# Windows video driver, so video stays, with nothing to draw with; the rest goes.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  -DSDL_JOYSTICK=ON -DSDL_EVENTS=ON -DSDL_HIDAPI=ON -DSDL_HIDAPI_JOYSTICK=ON
  -DSDL_VIRTUAL_JOYSTICK=ON -DSDL_XINPUT=ON -DSDL_DIRECTX=ON
  -DSDL_VIDEO=ON -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_DUMMYVIDEO=OFF
  -DSDL_OFFSCREEN=OFF -DSDL_RENDER=OFF -DSDL_RENDER_D3D=OFF
  -DSDL_AUDIO=OFF -DSDL_WASAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
)
# Without its debug data the library is a third smaller.
install_options=(--strip)
stamp=$(build_stamp "$version" "${options[@]}" "${install_options[@]}")

lock_cache "$DRAVENT_WIN_SDL"
if cache_is_current "$DRAVENT_WIN_SDL" "$stamp"; then
  echo "SDL2 for Windows is ready in $DRAVENT_WIN_SDL"
  exit 0
fi
work=$(work_folder "$DRAVENT_WIN_SDL" "$stamp")
src=$(debian_source libsdl2 "$version" "$work")

build=$work/build
[ -f "$build/CMakeCache.txt" ] || cmake -S "$src" -B "$build" -G Ninja "${options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$DRAVENT_WIN_SDL" >/dev/null
cmake --build "$build" -- -j"$(nproc)" | { grep -v '^\[' || true; }
install_cache "$DRAVENT_WIN_SDL" "$stamp" "$build" "${install_options[@]}"
echo "SDL2 for Windows is ready in $DRAVENT_WIN_SDL"
