#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, for the cross-built tests:
#   wine-run.sh [--com-pair] <prefix folder> <program.exe> [arguments]
# The prefix is made at its first use, quietly and without the Mono and Gecko installers, and
# kept for the next runs. With --com-pair, COM5 and COM6 are joined to each other for the run
# as a null-modem cable joins two ports (a pty pair that socat copies between); no other test
# may use them meanwhile. The exit status is the program's.
set -uo pipefail
com_pair=false
if [ "${1:-}" = --com-pair ]; then
  com_pair=true
  shift
fi
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$prefix")"
# Several tests may start at once: one of them makes the prefix, the others wait for it.
(
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    wineboot --init </dev/null >/dev/null 2>&1 && wineserver -w ||
      { echo "wine-run: cannot make the Wine prefix $prefix" >&2; exit 1; }
  fi
) 9>"$prefix.lock" || exit 1

if $com_pair; then
  line=$(mktemp -d "${TMPDIR:-/tmp}/dravent-com.XXXXXX")
  socat pty,raw,echo=0,link="$line/com5" pty,raw,echo=0,wait-slave,link="$line/com6" \
    </dev/null >/dev/null 2>&1 &
  socat_pid=$!
  trap 'kill "$socat_pid" 2>/dev/null; wait "$socat_pid" 2>/dev/null
        rm -f "$prefix/dosdevices/com5" "$prefix/dosdevices/com6"; rm -rf "$line"' EXIT
  for _ in $(seq 100); do
    [ -e "$line/com5" ] && [ -e "$line/com6" ] && break
    sleep 0.05
  done
  for port in com5 com6; do
    [ -e "$line/$port" ] || { echo "wine-run: socat made no pty pair" >&2; exit 1; }
    ln -sfn "$(readlink -f "$line/$port")" "$prefix/dosdevices/$port"
  done
fi

# The prefix's server is started apart from the program, with none of the caller's pipes: a
# server that a program started would hold the test's output open until it quits. It quits by
# itself a while after the last program has ended; when one runs already, this one just ends.
wineserver -p30 </dev/null >/dev/null 2>&1
# The program's output goes through files: Wine's own helper processes, started by the first
# program, inherit its output and would hold a pipe open until they quit. The C library of
# Windows ends each printed line with CR LF; the readers (the test listing that CMake reads,
# the logs) want LF alone.
output=$(mktemp "${TMPDIR:-/tmp}/dravent-wine.XXXXXX")
errors=$(mktemp "${TMPDIR:-/tmp}/dravent-wine.XXXXXX")
wine "$@" </dev/null >"$output" 2>"$errors"
status=$?
tr -d '\r' <"$output"
tr -d '\r' <"$errors" >&2
rm -f "$output" "$errors"
exit $status
