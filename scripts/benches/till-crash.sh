#!/usr/bin/env bash
# The till's kill suite (scripts/suites/47-till-crash.sh) with many more kills than the test run
# gives it: TILL_CRASH_BENCH_ROUNDS per target (24 by default, a third of the till page's rounds
# each queueing more than a sync batch). A failure prints what did not hold and the seed that
# makes the same choices again: TILL_CRASH_SEED=... TILL_CRASH_ROUNDS=... bash
# scripts/suites/47-till-crash.sh.
set -uo pipefail
root=${ROOT:?}
. "$root/scripts/benches/figures.sh"
rounds=${TILL_CRASH_BENCH_ROUNDS:-24}
name="till killed through the page: payments, multi-batch syncs and closes"
results=$(mktemp -d -t kestrane-bench-till-crash-XXXXXX)
log="$results/log"
started=$(date +%s)
ROOT="$root" RESULTS="$results" TILL_CRASH_ROUNDS=$rounds bash "$root/scripts/suites/47-till-crash.sh" 2>&1 | tee "$log" |
  grep -E "round|seed|FAIL|Error|^  [^0-9 ]"
status=${PIPESTATUS[0]}
seconds=$(($(date +%s) - started))
kills=$(grep -c " round " "$log")
if [ "$status" -eq 0 ]; then
  figure "$name" "$kills kills, no sale lost, doubled or changed (${seconds} s)" "every kill holds" meets
else
  figure "$name" "failed: $(grep -m1 -oE 'TILL_CRASH_SEED=[0-9]+' "$log" || echo "exit $status")" "every kill holds" misses
fi
rm -rf "$results"
