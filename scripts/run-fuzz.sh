#!/usr/bin/env bash
# Runs every fuzz target for a set time from its kept inputs (tests/fuzz/corpus/<target>).
# New inputs go to BUILD/corpus/<target>, crashes to BUILD/findings/; a finding is kept as a
# regression case by copying it into the kept inputs once it is fixed.
# Usage: run-fuzz.sh FUZZ_BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
build=${1:?usage: run-fuzz.sh FUZZ_BUILD_DIR [SECONDS]}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for program in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  target=${program##*/fuzz_}
  work="$build/corpus/$target"
  mkdir -p "$work" "$build/findings"
  echo "== $target: $seconds s"
  if ! "$program" "$work" "$root/tests/fuzz/corpus/$target" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" 2>"$build/$target.log"; then
    echo "   finding: see $build/$target.log and $build/findings/"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.log" | tail -2 | sed 's/^/   /'
done
exit $status
