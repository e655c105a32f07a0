#!/usr/bin/env bash
# Times numiko-run printing many short lines, as a script that reports its progress or writes
# a table does, into a file and into a pipe, and prints the processor time the system spends
# on it (writing) beside the time in the program. The output is buffered, so the system's
# share should stay a small part of the whole. Every output is checked; exits 1 when one
# differs or the program fails.
# Usage: run_output_bench.sh BENCH_BUILD_DIR
set -euo pipefail
build=${1:?usage: run_output_bench.sh BENCH_BUILD_DIR}
run="$build/cli/numiko-run"
lines=${NUMIKO_OUTPUT_BENCH_LINES:-300000}
rounds=${NUMIKO_BENCH_ROUNDS:-3}
if [[ ! -x "$run" ]]; then
  echo "numiko-run not found at $run" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'int main() { int i; for (i = 0; i < %d; i++) { printf("line %%d\\n", i); } return 0; }\n' \
  "$lines" >"$tmp/lines.cm"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "line " i }' >"$tmp/expected"

# "user sys wall" in seconds of one run writing to $1 ("file" or "pipe").
timed_run() {
  local TIMEFORMAT='%U %S %R'
  if [[ $1 == file ]]; then
    { time "$run" "$tmp/lines.cm" >"$tmp/out" 2>"$tmp/err"; } 2>&1
  else
    { time "$run" "$tmp/lines.cm" 2>"$tmp/err" | cat >"$tmp/out"; } 2>&1
  fi
}

# "user sys wall": the least of each over the rounds.
least_of_rounds() {
  for ((r = 0; r < rounds; r++)); do timed_run "$1"; done |
    awk 'NR == 1 || $1 < u { u = $1 } NR == 1 || $2 < s { s = $2 } NR == 1 || $3 < w { w = $3 }
         END { print u, s, w }'
}

row='%-6s %8s %8s %8s %8s  %s\n'
# shellcheck disable=SC2059
printf "$row" into lines user_s sys_s wall_s result
status=0
for into in file pipe; do
  read -r user sys wall < <(least_of_rounds "$into")
  if cmp -s "$tmp/out" "$tmp/expected" && [[ ! -s "$tmp/err" ]]; then
    result="same ($lines lines)"
  else
    result="DIFFERENT: $(cmp "$tmp/out" "$tmp/expected" 2>&1 | head -n 1)$(head -n 1 "$tmp/err")"
    status=1
  fi
  # shellcheck disable=SC2059
  printf "$row" "$into" "$lines" "$user" "$sys" "$wall" "$result"
done
exit $status
