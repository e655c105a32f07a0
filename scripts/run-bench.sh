#!/usr/bin/env bash
# Runs every benchmark of a bench build: the Google Benchmark programs, each of which puts
# our operation beside its reference, and the workload scripts under bench/ that time
# whole command-line runs side by side with another program.
set -euo pipefail
build=${1:-build-bench}
root=$(cd "$(dirname "$0")/.." && pwd)
while IFS= read -r b; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done < <(find "$build/bench" -type f -name 'numiko_*_bench' -perm -u+x | sort)
while IFS= read -r s; do
  echo "== ${s#"$root"/}"
  bash "$s" "$build"
done < <(find "$root/bench" -type f -name 'run_*.sh' | sort)
