#!/usr/bin/env bash
# Builds the Qt modules the Windows panel needs (Core, Gui, Widgets, Network with the Schannel TLS
# back-end, Test and the windows platform plugin) from Debian's own qt6-base sources with
# MinGW-w64, into a cache folder outside the build trees. Once per machine, and again when the options below change. Takes 35-45 minutes on two
# cores.
#   DRAVENT_WIN_QT  the cache folder (default ~/.cache/dravent/qt6-win64)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"
# shellcheck source=scripts/windows/lib.sh
. "$top/scripts/windows/lib.sh"

"$top/scripts/setup.sh"
# The host tools (moc, uic, rcc) must be the same Qt version as the sources.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
# Debian's tarball leaves out the bundled Wintab headers, hence no tablet events. The
# DirectWrite 3 font database does not link with MinGW here; DirectWrite itself stays.
options=(-release -xplatform win32-g++
  -qt-host-path /usr -nomake examples -nomake tests
  -no-opengl -no-dbus -no-feature-sql -no-feature-xml -schannel -no-openssl
  -no-feature-concurrent -no-feature-printsupport -no-feature-tabletevent
  -no-feature-direct2d -no-feature-directwrite3 -no-feature-jpeg -no-feature-vulkan
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype)
stamp=$(build_stamp "$version" "${options[@]}")

lock_cache "$DRAVENT_WIN_QT"
# A cache or a build under way from before the stamps was made with these very options.
if [ -f "$DRAVENT_WIN_QT/.complete" ] && [ ! -s "$DRAVENT_WIN_QT/.complete" ]; then
  echo "$stamp" >"$DRAVENT_WIN_QT/.complete"
fi
if [ -d "$DRAVENT_WIN_QT.work" ] && [ ! -f "$DRAVENT_WIN_QT.work/.stamp" ]; then
  echo "$stamp" >"$DRAVENT_WIN_QT.work/.stamp"
fi
if cache_is_current "$DRAVENT_WIN_QT" "$stamp"; then
  echo "Qt for Windows is ready in $DRAVENT_WIN_QT"
  exit 0
fi
work=$(work_folder "$DRAVENT_WIN_QT" "$stamp")
src=$(debian_source qt6-base "$version" "$work")

host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
mkdir -p "$work/build"
cd "$work/build"
[ -f CMakeCache.txt ] || "$src/configure" -prefix "$DRAVENT_WIN_QT" "${options[@]}" \
  -- -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
cmake --build . --parallel "$(nproc)"
install_cache "$DRAVENT_WIN_QT" "$stamp" "$work/build"
echo "Qt for Windows is ready in $DRAVENT_WIN_QT"
