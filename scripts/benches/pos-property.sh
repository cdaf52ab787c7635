#!/usr/bin/env bash
# The till's queue against 10,000 seeded sequences of sales, crashes between any two writes, sync
# faults and re-pairing (the test suite runs a few of them). A failure prints the seed and path
# that replay it: POS_PROPERTY_SEED=... POS_PROPERTY_PATH=... npx vitest run <the property test>.
set -uo pipefail
root=${ROOT:?}
. "$root/scripts/benches/figures.sh"
runs=${POS_PROPERTY_RUNS:-10000}
name="till queue: seeded sequences with crashes between any two writes"
log=$(mktemp -t kestrane-bench-property-XXXXXX)
started=$(date +%s)
(cd "$root/web" && POS_PROPERTY_RUNS=$runs timeout 3000 npx vitest run src/pos/engine/checkout.property.test.ts) >"$log" 2>&1
status=$?
seconds=$(($(date +%s) - started))
if [ $status -eq 0 ]; then
  figure "$name" "$runs sequences, none lost, doubled or changed a sale (${seconds} s)" "every sequence holds" meets
else
  grep -E "seed:|Counterexample|Caused by" "$log" | head -5
  figure "$name" "failed: $(grep -m1 -oE 'seed: -?[0-9]+, path: "[0-9:]+"' "$log" || echo "exit $status")" "every sequence holds" misses
fi
rm -f "$log"
