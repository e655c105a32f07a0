#!/usr/bin/env bash
# Times each workload under numiko-run, under GNU bc and under CPython (the same computation
# written for each), checks that all of them print the same result, and prints the time
# ratios numiko / bc and numiko / python. A workload bc cannot express has no .bc file and
# shows "-" in the bc columns. Exits 1 when any result differs; the ratios are only reported.
# Usage: run_script_bench.sh BENCH_BUILD_DIR
set -euo pipefail
build=${1:?usage: run_script_bench.sh BENCH_BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
numiko="$build/cli/numiko-run"
rounds=${NUMIKO_BENCH_ROUNDS:-5}
workloads=(int_loop fib harmonic append sieve bubble_sort strings grid calls)
if [[ ! -x "$numiko" ]]; then
  echo "numiko-run not found at $numiko" >&2
  exit 1
fi
if ! command -v bc >/dev/null; then
  echo "GNU bc is not installed (Debian package bc)" >&2
  exit 1
fi
if ! command -v python3 >/dev/null; then
  echo "python3 is not installed (Debian package python3)" >&2
  exit 1
fi
# The interpreter itself, so that a launcher script in front of it (a version manager's
# shim) is not timed with it.
python=$(python3 -c 'import sys; print(sys.executable)')

# Least processor time (user + system, seconds) of a few runs: on a shared machine it varies
# far less than the time on the clock. The output of the last run goes to $1, what it wrote
# to the error stream to $1.err.
best_time() {
  local out=$1
  shift
  local best="" t
  for ((i = 0; i < rounds; i++)); do
    t=$( { TIMEFORMAT='%U %S'; time "$@" >"$out" 2>"$out.err"; } 2>&1 | awk '{ print $1 + $2 }')
    if [[ -z $best ]] || (($(echo "$t < $best" | bc -l))); then best=$t; fi
  done
  printf '%.3f' "$best"
}

# The results compared: a whole number without its trailing point, a fraction to 100
# characters (the programs round or cut their last digits differently), any other text whole.
normalised() {
  local text
  # shellcheck disable=SC1003 # bc's line-continuation backslash, not a quote
  text=$(tr -d '\n\\' <"$1" | sed 's/\.$//')
  if [[ $text =~ ^-?[0-9]*\.[0-9]+$ ]]; then text=${text:0:100}; fi
  printf '%s' "$text"
}

# One program's result for a report of differences: its first 100 characters, and the first
# line it wrote to the error stream, if any.
shown() {
  local text
  text="$1 $(normalised "$2" | cut -c1-100)"
  if [[ -s "$2.err" ]]; then text+=" [$(head -n 1 "$2.err")]"; fi
  printf '%s' "$text"
}

# "n / other" to two places, or "-" when the other program's time is zero.
ratio() {
  if (($(echo "$2 > 0" | bc -l))); then
    printf '%.2f' "$(echo "scale=4; $1 / $2" | bc -l)"
  else
    echo "-"
  fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
row='%-12s %10s %8s %8s %10s %12s  %s\n'
# shellcheck disable=SC2059
printf "$row" workload numiko_cpu bc_cpu bc_ratio python_cpu python_ratio result
status=0
for workload in "${workloads[@]}"; do
  tn=$(best_time "$tmp/numiko.out" "$numiko" --print "$here/$workload.cm")
  expected=$(normalised "$tmp/numiko.out")
  differences=""
  tb=- rb=-
  if [[ -f "$here/$workload.bc" ]]; then
    tb=$(best_time "$tmp/bc.out" env BC_LINE_LENGTH=0 bc -q "$here/$workload.bc" </dev/null)
    rb=$(ratio "$tn" "$tb")
    if [[ "$(normalised "$tmp/bc.out")" != "$expected" ]]; then
      differences+=" $(shown bc "$tmp/bc.out")"
    fi
  fi
  tp=$(best_time "$tmp/python.out" "$python" "$here/$workload.py" </dev/null)
  rp=$(ratio "$tn" "$tp")
  if [[ "$(normalised "$tmp/python.out")" != "$expected" ]]; then
    differences+=" $(shown python "$tmp/python.out")"
  fi
  if [[ -z $differences ]]; then
    result="same (${expected:0:24})"
  else
    result="DIFFERENT: $(shown numiko "$tmp/numiko.out")$differences"
    status=1
  fi
  # shellcheck disable=SC2059
  printf "$row" "$workload" "$tn" "$tb" "$rb" "$tp" "$rp" "$result"
done
exit $status
