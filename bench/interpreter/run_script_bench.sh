#!/usr/bin/env bash
# Times each workload under numiko-run, under GNU bc and under CPython (the same computation
# written for each), checks that all of them print the same result, and prints the time
# ratios numiko / bc and numiko / python. A workload bc cannot express has no .bc file and
# shows "-" in the bc columns. CPython runs as "python3 -S -E": without the site module and
# the environment, so that its start-up (site-packages and their .pth files) is not counted
# as its work. After the table, what an int array costs per element in each interpreter.
# Exits 1 when any result differs or a program fails; the ratios are only reported.
# Usage: run_script_bench.sh BENCH_BUILD_DIR
set -euo pipefail
build=${1:?usage: run_script_bench.sh BENCH_BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
numiko="$build/cli/numiko-run"
rounds=${NUMIKO_BENCH_ROUNDS:-5}
# A program is run again only while its runs so far took less than this (seconds), so a
# workload of many seconds is timed once.
budget=${NUMIKO_BENCH_SECONDS:-2}
# A workload NAME=REFERENCE runs NAME.cm beside the bc and Python programs REFERENCE.bc and
# REFERENCE.py, which serve more than one workload.
workloads=(int_loop fib harmonic append sieve bubble_sort quicksort strings grid calls matrix
  collatz_double collatz_float=collatz_whole collatz_bigint=collatz_whole series_double
  bigint_loop)
# NUMIKO_BENCH_WORKLOADS="fib sieve" times only those (entries as above).
if [[ -n ${NUMIKO_BENCH_WORKLOADS:-} ]]; then read -ra workloads <<<"$NUMIKO_BENCH_WORKLOADS"; fi
if [[ ! -x "$numiko" ]]; then
  echo "numiko-run not found at $numiko" >&2
  exit 1
fi
for tool in bc python3 /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (Debian packages bc, python3 and time)" >&2
    exit 1
  fi
done
# The interpreter itself, so that a launcher script in front of it (a version manager's
# shim) is not timed with it.
python=$(python3 -c 'import sys; print(sys.executable)')
python_version=$("$python" -S -E -c 'import sys; print(sys.version.split()[0])')

# Least processor time (user + system, seconds) of up to $rounds runs: on a shared machine it
# varies far less than the time on the clock. The output of the last run goes to $1, what it
# wrote to the error stream to $1.err, and its exit status, when not 0, to $1.status.
best_time() {
  local out=$1
  shift
  local best="" spent=0 t
  for ((i = 0; i < rounds; i++)); do
    rm -f "$out.status"
    t=$( { TIMEFORMAT='%U %S'; time "$@" >"$out" 2>"$out.err" || echo $? >"$out.status"; } 2>&1 |
      awk '{ print $1 + $2 }')
    if [[ -z $best ]] || (($(echo "$t < $best" | bc -l))); then best=$t; fi
    spent=$(echo "$spent + $t" | bc -l)
    if (($(echo "$spent >= $budget" | bc -l))); then break; fi
  done
  printf '%.3f' "$best"
}

# The result compared, written to $2: a whole number without its trailing point, a fraction
# to 100 characters (the programs round or cut their last digits differently), any other
# text whole. Line ends and bc's line-continuation backslashes are dropped.
normalise() {
  # shellcheck disable=SC1003 # bc's line-continuation backslash, not a quote
  tr -d '\n\\' <"$1" | sed 's/\.$//' |
    awk '{ if ($0 ~ /^-?[0-9]*\.[0-9]+$/) print substr($0, 1, 100); else print }' >"$2"
}

# One program's result for a report of differences: its first 100 characters, its exit
# status when it failed, and the first line it wrote to the error stream, if any.
shown() {
  local text
  text="$1"
  if [[ -s "$2.normal" ]]; then text+=" $(head -c 100 "$2.normal")"; fi
  if [[ -f "$2.status" ]]; then text+=" (exit $(cat "$2.status"))"; fi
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

# Whether a program's run failed or printed another result than numiko's.
differs() {
  normalise "$1" "$1.normal"
  [[ -f "$1.status" ]] || ! cmp -s "$1.normal" "$tmp/numiko.out.normal"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "Least processor time (user + system, s) of up to $rounds runs, fewer once a program has run"
echo "for ${budget} s; CPython $python_version timed as \"python3 -S -E\" (no site module)."
row='%-15s %10s %8s %8s %10s %12s  %s\n'
# shellcheck disable=SC2059
printf "$row" workload numiko_cpu bc_cpu bc_ratio python_cpu python_ratio result
status=0
for entry in "${workloads[@]}"; do
  workload=${entry%%=*}
  reference=${entry#*=}
  tn=$(best_time "$tmp/numiko.out" "$numiko" --print "$here/$workload.cm")
  normalise "$tmp/numiko.out" "$tmp/numiko.out.normal"
  differences=""
  tb=- rb=-
  if [[ -f "$here/$reference.bc" ]]; then
    tb=$(best_time "$tmp/bc.out" env BC_LINE_LENGTH=0 bc -q "$here/$reference.bc" </dev/null)
    rb=$(ratio "$tn" "$tb")
    if differs "$tmp/bc.out"; then differences+=" $(shown bc "$tmp/bc.out")"; fi
  fi
  tp=$(best_time "$tmp/python.out" "$python" -S -E "$here/$reference.py" </dev/null)
  rp=$(ratio "$tn" "$tp")
  if differs "$tmp/python.out"; then differences+=" $(shown python "$tmp/python.out")"; fi
  if [[ -f "$tmp/numiko.out.status" ]]; then
    result="FAILED: $(shown numiko "$tmp/numiko.out")"
    rb=- rp=-
    status=1
  elif [[ -z $differences ]]; then
    result="same ($(head -c 24 "$tmp/numiko.out.normal"))"
  else
    result="DIFFERENT: $(shown numiko "$tmp/numiko.out")$differences"
    status=1
  fi
  # shellcheck disable=SC2059
  printf "$row" "$workload" "$tn" "$tb" "$rb" "$tp" "$rp" "$result"
done

# What one more element of an int array costs: the peak resident memory and the processor
# time of a run declaring an array of $count ints, less those of a run declaring one int,
# divided by the elements between them. CPython's counterpart is a list made by [0] * n.
count=${NUMIKO_BENCH_ARRAY_COUNT:-1000000}
for n in 1 "$count"; do
  printf 'int main() {\n    int a[%d];\n    a[%d] = 1;\n    return a[%d];\n}\n' "$n" $((n - 1)) $((n - 1)) \
    >"$tmp/array_$n.cm"
  printf 'a = [0] * %d\na[%d] = 1\nprint(a[%d])\n' "$n" $((n - 1)) $((n - 1)) >"$tmp/array_$n.py"
done
# Peak resident memory (KiB) of a command, the least of a few runs; fails with the command.
peak_kib() {
  local best="" kib
  for ((i = 0; i < 3; i++)); do
    /usr/bin/time -f '%M' -o "$tmp/peak" "$@" >/dev/null 2>&1 || return 1
    kib=$(tail -n 1 "$tmp/peak")
    if [[ -z $best ]] || ((kib < best)); then best=$kib; fi
  done
  echo "$best"
}
# "bytes_per_element ns_per_element" of one interpreter: $1 is the programs' extension, the
# rest the command that runs a program file; "- -" when it cannot declare the array.
element_cost() {
  local ext=$1 small_kib big_kib small_cpu big_cpu
  shift
  if ! small_kib=$(peak_kib "$@" "$tmp/array_1.$ext") ||
    ! big_kib=$(peak_kib "$@" "$tmp/array_$count.$ext"); then
    echo "- -"
    return
  fi
  small_cpu=$(best_time "$tmp/array.out" "$@" "$tmp/array_1.$ext")
  big_cpu=$(best_time "$tmp/array.out" "$@" "$tmp/array_$count.$ext")
  printf '%.1f %.1f\n' "$(echo "($big_kib - $small_kib) * 1024 / ($count - 1)" | bc -l)" \
    "$(echo "($big_cpu - $small_cpu) * 1000000000 / ($count - 1)" | bc -l)"
}
echo
echo "An int array of $count elements less one of 1 element, per element:"
arow='%-15s %8s %13s\n'
# shellcheck disable=SC2059
printf "$arow" interpreter bytes ns_to_declare
read -r nb nt < <(element_cost cm "$numiko" --print)
# shellcheck disable=SC2059
printf "$arow" numiko "$nb" "$nt"
read -r pb pt < <(element_cost py "$python" -S -E)
# shellcheck disable=SC2059
printf "$arow" "python [0]*n" "$pb" "$pt"
exit $status
