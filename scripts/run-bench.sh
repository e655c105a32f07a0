#!/usr/bin/env bash
# Runs every benchmark of a bench build: the Google Benchmark programs, each of which puts
# our operation beside its reference, and the workload scripts under bench/ that time
# whole command-line runs side by side with another program.
set -euo pipefail
build=${1:-build-bench}
root=$(cd "$(dirname "$0")/.." && pwd)
while IFS= read -r b; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 </dev/null
done < <(find "$build/bench" -type f -name 'numiko_*_bench' -perm -u+x | sort)
# A workload script that finds a result differing or a program failing says so in its table;
# the scripts after it still run, and the whole run fails at the end. Each script reads
# nothing of the list of scripts: a program it runs that read standard input would take the
# names of the scripts after it.
failed=()
while IFS= read -r s; do
  echo "== ${s#"$root"/}"
  bash "$s" "$build" </dev/null || failed+=("${s#"$root"/}")
done < <(find "$root/bench" -type f -name 'run_*.sh' | sort)
if ((${#failed[@]} > 0)); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
