#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 into build-fuzz/ and runs each one over its seed corpus
# for $1 seconds (default 20). New inputs go to a temporary corpus, so fuzz/corpus stays as
# committed; a crash or broken invariant is kept in build-fuzz/fuzz-findings/<target>/ and
# makes the script exit non-zero.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
dir=$top/build-fuzz
targets=(fuzz_group_string fuzz_receive_buffer fuzz_load_settings fuzz_onvif_replies
         fuzz_probe_matches fuzz_digest_challenge)

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DDRAVENT_FUZZ=ON \
    -DDRAVENT_BUILD_UI=OFF -DDRAVENT_BUILD_TESTS=OFF -DDRAVENT_WERROR=ON >/dev/null
elif ! grep -q '^DRAVENT_WERROR:BOOL=ON$' "$dir/CMakeCache.txt"; then
  # A folder configured before warnings stopped it: a test command's tree stops on one.
  cmake -S "$top" -B "$dir" -DDRAVENT_WERROR=ON >/dev/null
fi
# pipefail makes a failed build fail the script; grep finding nothing does not.
cmake --build "$dir" --target "${targets[@]}" -- -j"$(nproc)" | { grep -v '^\[' || true; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for target in "${targets[@]}"; do
  findings=$dir/fuzz-findings/$target
  mkdir -p "$work/$target" "$findings"
  if "$dir/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$findings/" \
      "$work/$target" "$top/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'Done [0-9]* runs' "$work/$target.log" || echo done) in ${seconds}s"
  else
    echo "fuzz: $target FAILED; the input is in $findings/" >&2
    tail -n 40 "$work/$target.log" >&2
    failed=1
  fi
done
exit "$failed"
