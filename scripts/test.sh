#!/usr/bin/env bash
# Installs what is missing, builds and runs every test suite; non-zero on any failure.
#   1. the whole suite (unit, links, user interface, simulator, end to end) on the normal build,
#      which builds the benchmarks too (not run: scripts/bench.sh does), and the benchmark
#      command's own configuration
#   2. unit, links, user interface and simulator again under AddressSanitizer + UBSan
#   3. the link tests under ThreadSanitizer
#   4. the core's unit and link tests built for Windows (MinGW-w64) and run under Wine
#   5. the ONVIF and IP camera suites built on Qt for Windows and run under Wine
#      (scripts/windows/qt-tests.sh), and the Windows panel under Wine (scripts/windows/test.sh),
#      when Qt for Windows is built here
#   6. a short bounded run of every fuzz target
#   7. clang-format and clang-tidy over the project's sources (scripts/lint.sh)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" || exit 1

passed=0
failed=0
failures=()

# Runs ctest in a build dir and adds its counts to the totals.
run_ctest() {
  local name=$1 dir=$2
  shift 2
  local log
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@") 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  rm -f "$log"
  if [ -n "$line" ]; then
    local total bad
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  if [ "$status" -ne 0 ]; then failures+=("$name"); fi
}

# Runs a build command: build <name> <command> [arguments].
build() {
  local name=$1
  shift
  echo "== build: $name"
  if ! "$@"; then
    failures+=("build $name")
    failed=$((failed + 1))
    return 1
  fi
}

if build normal "$top/scripts/build.sh" "$top/build" -DDRAVENT_WERROR=ON -DDRAVENT_BUILD_BENCH=ON; then
  run_ctest normal "$top/build"
fi
build bench-configuration "$top/scripts/bench.sh" --configure-only

if build asan "$top/scripts/build.sh" "$top/build-asan" -DDRAVENT_WERROR=ON -DDRAVENT_SANITIZE=address \
  -DCMAKE_BUILD_TYPE=Debug; then
  # Qt and fontconfig keep caches for the life of the process: leaks are not checked there.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_ctest asan "$top/build-asan" -L 'unit|links|ui|camsim|joystick|onvif|ipcam'
fi

if build tsan "$top/scripts/build.sh" "$top/build-tsan" -DDRAVENT_WERROR=ON -DDRAVENT_SANITIZE=thread \
  -DDRAVENT_BUILD_UI=OFF; then
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 run_ctest tsan "$top/build-tsan" -L links
fi

if build windows "$top/scripts/windows/core-tests.sh" --build-only "$top/build-win-core"; then
  run_ctest windows "$top/build-win-core"
fi

# The suites on Qt built for Windows; without Qt for Windows the lane says it skipped.
echo "== build: windows-qt"
"$top/scripts/windows/qt-tests.sh" --build-only "$top/build-win-qt"
case $? in
  0) run_ctest windows-qt "$top/build-win-qt" -L 'onvif|ipcam' ;;
  77) ;;
  *) failed=$((failed + 1)); failures+=("build windows-qt") ;;
esac

# A step outside ctest counts as one test.
step() {
  local name=$1
  shift
  echo "== $name"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); failures+=("$name"); fi
}

# Without Qt for Windows the lane says it skipped and counts as neither passed nor failed.
echo "== windows panel"
"$top/scripts/windows/test.sh"
case $? in
  0) passed=$((passed + 1)) ;;
  77) ;;
  *) failed=$((failed + 1)); failures+=("windows panel") ;;
esac

step fuzz "$top/scripts/fuzz.sh" 15
step lint "$top/scripts/lint.sh" "$top/build" "$top/build-win-core" "$top/build-win-qt"

if [ ${#failures[@]} -ne 0 ]; then
  echo "failed: ${failures[*]}"
fi
echo "total: $passed passed, $failed failed"
[ ${#failures[@]} -eq 0 ]
