#!/usr/bin/env bash
# Configures and builds into build/ (or $1 with extra CMake arguments after it).
# Options given to an existing build folder are applied to it: CMake reconfigures when they
# differ from the folder's cache, and the first configure defaults to RelWithDebInfo.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
shift || true
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
elif [ $# -gt 0 ]; then
  cmake -S "$top" -B "$dir" "$@" >/dev/null
fi
# Progress lines are dropped; errors and warnings stay.
cmake --build "$dir" -- -j"$(nproc)" | { grep -v '^\[' || true; }
