#!/usr/bin/env bash
# Installs what is missing, builds and runs every test suite; non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure --timeout 600 -j"$(nproc)"
