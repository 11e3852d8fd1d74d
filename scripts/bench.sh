#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/), runs every one of them and prints one table:
# measure | ours | baseline | ratio | target | met?. Each baseline is measured in the same run.
# The latest table and the machine go into docs/BENCHMARKS.md. Not run by the test command,
# which configures this tree (--configure-only) and builds the benchmarks in its own.
#   scripts/bench.sh [--quick | --configure-only]
#     --quick: short runs, for trying the harness out
#     --configure-only: configure build-bench/ and stop
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$top/build-bench
quick=""
runs=7
idle=10
configure_only=false
case "${1:-}" in
  --quick) quick=--quick runs=3 idle=3 ;;
  --configure-only) configure_only=true ;;
  "") ;;
  *) echo "usage: scripts/bench.sh [--quick | --configure-only]" >&2; exit 2 ;;
esac

"$top/scripts/setup.sh"
# Configured every time (quick when nothing changed), so a CMake error here shows at once.
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVENT_BUILD_BENCH=ON \
  -DDRAVENT_BUILD_TESTS=OFF -DDRAVENT_WERROR=OFF >/dev/null
$configure_only && exit 0
cmake --build "$dir" --target dravent dravent_bench_micro dravent_bench_panel \
  dravent_bench_launch dravent_bench_dialog -- -j"$(nproc)" | { grep -v '^\[' || true; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# Ahead of other work on a shared machine, so its noise stays out of latencies; ours and the
# baselines run at the same priority.
nice=()
if [ "$(id -u)" -eq 0 ]; then nice=(nice -n -10); fi

echo "== micro-benchmarks" >&2
"${nice[@]}" "$dir/bench/dravent_bench_micro" >"$work/micro.out"
echo "== in-process: button to wire, endpoint switch, keystroke stall, serial relay, network receive, IP camera to wire" >&2
QT_QPA_PLATFORM=offscreen "${nice[@]}" "$dir/bench/dravent_bench_panel" $quick >"$work/panel.out"
echo "== whole process under Xvfb: start-up, memory, idle" >&2
env -u QT_QPA_PLATFORM "${nice[@]}" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$dir/bench/dravent_bench_launch" "$dir/dravent" "$dir/bench/dravent_bench_dialog" "$runs" "$idle" \
  >"$work/launch.out"

cat "$work/panel.out" "$work/launch.out" "$work/micro.out" >"$work/all.out"
grep -v '^note: ' "$work/all.out" >"$work/rows" || true
grep '^note: ' "$work/all.out" | sed 's/^note: //' >"$work/notes" || true

header=$'measure\tours\tbaseline\tratio\ttarget\tmet?'
echo
{ echo "$header"; cat "$work/rows"; } | column -t -s $'\t'
if [ -s "$work/notes" ]; then
  echo
  echo "Threads that woke while idle:"
  sed 's/^/  /' "$work/notes"
fi

# The machine, for the record.
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || echo unknown)
machine="nproc $(nproc), CPU ${cpu}, kernel $(uname -r), Qt ${qt}, load average at start ${load_before}${nice:+, run at nice -10}"
echo
echo "Machine: $machine"

# docs/BENCHMARKS.md: everything between the two markers is replaced.
doc=$top/docs/BENCHMARKS.md
{
  echo "<!-- bench:begin -->"
  echo "Latest run: $(date -u '+%Y-%m-%d %H:%M UTC')${quick:+ (quick)}; machine: $machine."
  echo
  echo "| measure | ours | baseline | ratio | target | met? |"
  echo "|---|---|---|---|---|---|"
  sed 's/\t/ | /g; s/^/| /; s/$/ |/' "$work/rows"
  if [ -s "$work/notes" ]; then
    echo
    echo "Threads that woke while idle:"
    echo
    sed 's/^/- /' "$work/notes"
  fi
  echo "<!-- bench:end -->"
} >"$work/generated"
if [ -f "$doc" ] && grep -q '<!-- bench:begin -->' "$doc"; then
  awk -v generated="$work/generated" '
    /<!-- bench:begin -->/ { while ((getline line < generated) > 0) print line; skip = 1; next }
    /<!-- bench:end -->/ { skip = 0; next }
    !skip { print }' "$doc" >"$work/doc"
  cp "$work/doc" "$doc"
else
  { echo "# Benchmarks"; echo; cat "$work/generated"; } >"$doc"
fi
echo "Written to docs/BENCHMARKS.md"
