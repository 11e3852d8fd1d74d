#!/usr/bin/env bash
# Builds the Qt modules the Windows panel needs (Core, Gui, Widgets, Test and the windows platform
# plugin) from Debian's own qt6-base sources with MinGW-w64, into a cache folder outside the build
# trees. Once per machine: a finished cache is left as it is. Takes 35-45 minutes on two cores.
#   DRAVENT_WIN_QT  the cache folder (default ~/.cache/dravent/qt6-win64)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/windows/env.sh
. "$top/scripts/windows/env.sh"

if [ -f "$DRAVENT_WIN_QT/.complete" ]; then
  echo "Qt for Windows is ready in $DRAVENT_WIN_QT"
  exit 0
fi
"$top/scripts/setup.sh"

# The host tools (moc, uic, rcc) must be the same Qt version as the sources.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
# Sources and build tree beside the cache: a failed or interrupted build resumes where it
# stopped when the script is run again; they are removed once Qt is installed.
work=$DRAVENT_WIN_QT.work
mkdir -p "$work"

# A private apt configuration: deb-src entries made from the system's own sources, lists in a
# temporary folder, so the system's configuration stays untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if [ -s /etc/apt/sources.list ]; then
  sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update -qq
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
if [ -z "$src" ]; then
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq "qt6-base=$version")
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
fi
[ -n "$src" ] || { echo "qt6-base sources did not unpack" >&2; exit 1; }

host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
mkdir -p "$work/build"
cd "$work/build"
# Debian's tarball leaves out the bundled Wintab headers, hence no tablet events. The
# DirectWrite 3 font database does not link with MinGW here; DirectWrite itself stays.
[ -f CMakeCache.txt ] || "$src/configure" -prefix "$DRAVENT_WIN_QT" -release -xplatform win32-g++ \
  -qt-host-path /usr -nomake examples -nomake tests \
  -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-xml \
  -no-feature-concurrent -no-feature-printsupport -no-feature-tabletevent \
  -no-feature-direct2d -no-feature-directwrite3 -no-feature-jpeg -no-feature-vulkan \
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype \
  -- -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
cmake --build . --parallel "$(nproc)"
# Only a whole installation gets the mark that the other scripts look for.
rm -rf "$DRAVENT_WIN_QT"
cmake --install .
touch "$DRAVENT_WIN_QT/.complete"
rm -rf "$work"
echo "Qt for Windows is ready in $DRAVENT_WIN_QT"
