# Sourced by the install checks: a temporary folder $work removed at exit, and fail().
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
