#!/usr/bin/env bash
# Style and lint over the project's own sources: clang-format must leave every file as it is,
# clang-tidy (.clang-tidy) must report nothing. Needs a configured build folder for the
# compile commands: scripts/lint.sh [build dir] [Windows build dir]. The Windows back-end
# (links/win/) is checked over the MinGW build's compile commands, made by
# scripts/windows/core-tests.sh --build-only <Windows build dir>. Non-zero on any finding.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
windir=${2:-$top/build-win-core}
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

# links/win/ as clang sees the Windows target. clang finds MinGW's C headers by itself but not
# the C++ library of Debian's "-posix" GCC, so those folders are taken from that compiler.
mapfile -t winsources < <(git ls-files 'links/win/*.cpp')
echo "== clang-tidy, Windows: ${#winsources[@]} files"
if [ ! -f "$windir/compile_commands.json" ]; then
  echo "clang-tidy: no $windir/compile_commands.json;" \
    "run scripts/windows/core-tests.sh --build-only $windir first"
  status=1
else
  # The compiler of the build's commands (the first word after any launcher that is a g++).
  cxx=$(grep -m1 -o '"command": "[^"]*' "$windir/compile_commands.json" | cut -d'"' -f4 |
    tr ' ' '\n' | grep -m1 'g++')
  winargs=(--extra-arg=--target="$("$cxx" -dumpmachine)")
  while read -r folder; do
    winargs+=(--extra-arg=-isystem"$folder")
  done < <(echo | "$cxx" -xc++ -E -v - 2>&1 | sed -n '/search starts here/,/End of search/p' |
    grep '/c++')
  printf '%s\n' "${winsources[@]}" |
    xargs -P"$(nproc)" -n4 clang-tidy -p "$windir" --quiet "${winargs[@]}" >"$log" 2>/dev/null
  if grep -qE '(warning|error):' "$log"; then
    cat "$log"
    echo "clang-tidy: findings above (Windows)"
    status=1
  fi
fi
rm -f "$log"
exit $status
