#!/usr/bin/env bash
# Times each workload under numiko-run and under GNU bc (the same computation written for
# each), checks that both print the same result, and prints the time ratio numiko / bc.
# Usage: run_script_bench.sh BENCH_BUILD_DIR
set -euo pipefail
build=${1:?usage: run_script_bench.sh BENCH_BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
numiko="$build/cli/numiko-run"
rounds=${NUMIKO_BENCH_ROUNDS:-5}
if [[ ! -x "$numiko" ]]; then
  echo "numiko-run not found at $numiko" >&2
  exit 1
fi
if ! command -v bc >/dev/null; then
  echo "GNU bc is not installed (Debian package bc)" >&2
  exit 1
fi

# Least processor time (user + system, seconds) of a few runs: on a shared machine it varies
# far less than the time on the clock. The output of the last run goes to $1.
best_time() {
  local out=$1
  shift
  local best="" t
  for ((i = 0; i < rounds; i++)); do
    t=$( { TIMEFORMAT='%U %S'; time "$@" >"$out"; } 2>&1 | awk '{ print $1 + $2 }')
    if [[ -z $best ]] || (($(echo "$t < $best" | bc -l))); then best=$t; fi
  done
  printf '%.3f' "$best"
}

# The results compared: a whole number without its trailing point, a fraction to 100 digits
# (the two programs cut their last digits differently).
normalised() { tr -d '\n\\' <"$1" | sed 's/\.$//' | cut -c1-100; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%-10s %10s %10s %8s  %s\n' workload numiko_cpu bc_cpu ratio result
status=0
for workload in int_loop fib harmonic append; do
  tn=$(best_time "$tmp/numiko.out" "$numiko" --print "$here/$workload.cm")
  tb=$(best_time "$tmp/bc.out" env BC_LINE_LENGTH=0 bc -q "$here/$workload.bc" </dev/null)
  ratio=$(echo "scale=2; $tn / $tb" | bc -l)
  if [[ "$(normalised "$tmp/numiko.out")" == "$(normalised "$tmp/bc.out")" ]]; then
    result="same ($(normalised "$tmp/numiko.out" | cut -c1-24))"
  else
    result="DIFFERENT: numiko $(normalised "$tmp/numiko.out") bc $(normalised "$tmp/bc.out")"
    status=1
  fi
  printf '%-10s %10s %10s %8s  %s\n' "$workload" "$tn" "$tb" "$ratio" "$result"
done
exit $status
