#!/usr/bin/env bash
# A tree configured without DRAVENT_WERROR compiles nothing with -Werror (a user's or a
# distribution's build goes on through a warning); one configured with it compiles the
# project's own code with -Werror (the test command's trees stop on one).
#   werror.sh <cmake> <generator> <c++ compiler> <source root>
set -uo pipefail
cmake=$1
generator=$2
compiler=$3
source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Configures a small tree (no user interface, no tests) with the given options; prints how
# many compile commands carry -Werror, and how many there are.
werror_count() {
  local tree=$work/tree$#
  "$cmake" -S "$source" -B "$tree" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
    -DDRAVENT_BUILD_UI=OFF -DDRAVENT_BUILD_TESTS=OFF "$@" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; echo "configure failed: $*"; exit 1; }
  local commands=$tree/compile_commands.json
  [ -s "$commands" ] || { echo "no compile commands in $tree"; exit 1; }
  echo "$(grep -c -- '-Werror' "$commands") $(grep -c '"command"' "$commands")"
}

status=0
read -r plain total < <(werror_count)
if [ "$total" -eq 0 ]; then echo "the plain tree has no compile commands"; status=1; fi
if [ "$plain" -ne 0 ]; then echo "a plain tree compiles $plain of $total files with -Werror"; status=1; fi

read -r strict total < <(werror_count -DDRAVENT_WERROR=ON)
if [ "$strict" -ne "$total" ] || [ "$total" -eq 0 ]; then
  echo "with DRAVENT_WERROR=ON only $strict of $total files compile with -Werror"
  status=1
fi
exit "$status"
