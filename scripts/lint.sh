#!/usr/bin/env bash
# Style and lint over the project's own sources: clang-format must leave every file as it is,
# clang-tidy (.clang-tidy) must report nothing. Needs a configured build folder for the
# compile commands: scripts/lint.sh [build dir] [Windows build dir] [Windows Qt build dir]. The
# Windows back-end (links/win/) is checked over the MinGW build's compile commands, made by
# scripts/windows/core-tests.sh --build-only <Windows build dir>; the Windows sources on Qt
# (ipcam/keychain/win/) over those of scripts/windows/qt-tests.sh --build-only, where Qt for
# Windows is built. Non-zero on any finding.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
windir=${2:-$top/build-win-core}
winqtdir=${3:-$top/build-win-qt}
cd "$top" || exit 1
status=0

mapfile -t all < <(git ls-files '*.cpp' '*.h')
echo "== clang-format: ${#all[@]} files"
if ! clang-format --dry-run --Werror "${all[@]}"; then
  echo "clang-format: run clang-format -i on the files above"
  status=1
fi

# The program, the simulator and the layout writer; tests, benchmarks and fuzz targets are held
# to the format only.
mapfile -t sources < <(git ls-files 'model/*.cpp' 'protocol/*.cpp' 'links/*.cpp' 'app/*.cpp' \
  'wiring/*.cpp' 'platform/*.cpp' 'res/*.cpp' 'ui/*.cpp' 'joystick/*.cpp' 'onvif/*.cpp' \
  'tools/camsim/*.cpp' \
  'tools/layout/*.cpp' \
  main.cpp |
  grep -v '/win/')
echo "== clang-tidy: ${#sources[@]} files"
log=$(mktemp)
printf '%s\n' "${sources[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p "$dir" --quiet >"$log" 2>/dev/null
if grep -qE '(warning|error):' "$log"; then
  cat "$log"
  echo "clang-tidy: findings above"
  status=1
fi

# The Windows sources as clang sees the Windows target, over a MinGW build's compile commands.
# clang finds MinGW's C headers by itself but not the C++ library of Debian's "-posix" GCC, so
# those folders are taken from that compiler.
#   tidy_windows <what> <build dir> <how to make it> <files...>
tidy_windows() {
  local what=$1 build=$2 how=$3
  shift 3
  echo "== clang-tidy, Windows $what: $# files"
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "clang-tidy: no $build/compile_commands.json; run $how first"
    status=1
    return
  fi
  # The compiler of the build's commands (the first word after any launcher that is a g++).
  local cxx
  cxx=$(grep -m1 -o '"command": "[^"]*' "$build/compile_commands.json" | cut -d'"' -f4 |
    tr ' ' '\n' | grep -m1 'g++')
  local winargs=(--extra-arg=--target="$("$cxx" -dumpmachine)")
  while read -r folder; do
    winargs+=(--extra-arg=-isystem"$folder")
  done < <(echo | "$cxx" -xc++ -E -v - 2>&1 | sed -n '/search starts here/,/End of search/p' |
    grep '/c++')
  printf '%s\n' "$@" |
    xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet "${winargs[@]}" >"$log" 2>/dev/null
  if grep -qE '(warning|error):' "$log"; then
    cat "$log"
    echo "clang-tidy: findings above (Windows $what)"
    status=1
  fi
}

mapfile -t winsources < <(git ls-files 'links/win/*.cpp' 'joystick/sdl/win/*.cpp')
tidy_windows core "$windir" "scripts/windows/core-tests.sh --build-only $windir" "${winsources[@]}"
# The Windows sources on Qt are built only where Qt for Windows is (scripts/windows/qt.sh).
if [ -f "$winqtdir/compile_commands.json" ]; then
  mapfile -t winqtsources < <(git ls-files 'ipcam/*/win/*.cpp')
  tidy_windows Qt "$winqtdir" "scripts/windows/qt-tests.sh --build-only $winqtdir" \
    "${winqtsources[@]}"
else
  echo "== clang-tidy, Windows Qt: skipped, no $winqtdir/compile_commands.json (no Qt for Windows)"
fi
rm -f "$log"
exit $status
