#!/usr/bin/env bash
# Times numiko-calc answering a pipe of short lines, as a terminal calculator fed by a
# script is used, and prints the cost of one line in microseconds: processor time (user +
# system) and time on the clock, the least of a few runs each. Such a line takes next to no
# arithmetic, so what it costs is the fixed cost of a line: reading it, making its program,
# running it and writing the answer. Every answer is checked; exits 1 when one differs.
# Usage: run_calc_lines_bench.sh BENCH_BUILD_DIR
set -euo pipefail
build=${1:?usage: run_calc_lines_bench.sh BENCH_BUILD_DIR}
calc="$build/cli/numiko-calc"
lines=${NUMIKO_CALC_BENCH_LINES:-100000}
rounds=${NUMIKO_BENCH_ROUNDS:-5}
target_us=10
if [[ ! -x "$calc" ]]; then
  echo "numiko-calc not found at $calc" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Writes the lines of a kind to $tmp/in and their answers to $tmp/expected.
make_lines() {
  local program
  case $1 in
    constant) program='{ printf "%d\t%d\n", i % 1000, i % 1000 }' ;;
    arithmetic) program='{ a = i % 97; b = i % 13; printf "%d + %d * 2\t%d\n", a, b, a + b * 2 }' ;;
  esac
  awk -v n="$lines" "BEGIN { for (i = 0; i < n; i++) $program }" >"$tmp/table"
  cut -f1 "$tmp/table" >"$tmp/in"
  cut -f2 "$tmp/table" >"$tmp/expected"
}

# "cpu wall" in seconds of one run answering $tmp/in.
timed_run() {
  local TIMEFORMAT='%U %S %R'
  { time "$calc" <"$tmp/in" >"$tmp/out" 2>"$tmp/err"; } 2>&1 | awk '{ print $1 + $2, $3 }'
}

smaller() { if (($(echo "$2 < $1" | bc -l))); then echo "$2"; else echo "$1"; fi; }
per_line() { printf '%.2f' "$(echo "scale=6; $1 * 1000000 / $lines" | bc -l)"; }

row='%-12s %8s %8s %8s %10s  %s\n'
# shellcheck disable=SC2059
printf "$row" lines count cpu_us wall_us target_us result
status=0
for kind in constant arithmetic; do
  make_lines "$kind"
  read -r cpu wall < <(timed_run)
  for ((r = 1; r < rounds; r++)); do
    read -r c w < <(timed_run)
    cpu=$(smaller "$cpu" "$c")
    wall=$(smaller "$wall" "$w")
  done
  if cmp -s "$tmp/out" "$tmp/expected" && [[ ! -s "$tmp/err" ]]; then
    result="same ($lines answers)"
  else
    result="DIFFERENT: $(diff "$tmp/out" "$tmp/expected" | head -n 3 | tr '\n' ' ')$(head -n 1 "$tmp/err")"
    status=1
  fi
  # shellcheck disable=SC2059
  printf "$row" "$kind" "$lines" "$(per_line "$cpu")" "$(per_line "$wall")" "$target_us" "$result"
done
exit $status
