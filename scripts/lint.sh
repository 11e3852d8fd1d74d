#!/usr/bin/env bash
# Style and lint over the project's own sources: clang-format must leave every file as it is,
# clang-tidy (.clang-tidy) must report nothing. Needs a configured build folder for the
# compile commands: scripts/lint.sh [build dir]. Non-zero on any finding.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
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
  'wiring/*.cpp' 'platform/*.cpp' 'res/*.cpp' 'ui/*.cpp' 'tools/camsim/*.cpp' 'tools/layout/*.cpp' \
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
rm -f "$log"
exit $status
