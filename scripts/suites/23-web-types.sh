#!/usr/bin/env bash
# The TypeScript compiler's check of the web client, its unit tests and its browser flows
# (web/tsconfig.json). `make web` runs it beside the bundling; the test run builds the client
# without it and runs it here, beside the other suites, rather than before all of them.
# Writes $RESULTS/web-types.xml (one case; a failure carries the compiler's output).
# It is one process on one core, so it runs at the suites' usual priority, not as a heavy one.
# expected: 150
set -uo pipefail
results=${RESULTS:?}
mkdir -p "$results"
cd "$ROOT/web"
out=$(NO_COLOR=1 npx tsc --noEmit -p tsconfig.json 2>&1)
status=$?
echo "$out"
source "$ROOT/scripts/lib/junit.sh"
junit_case web-types "tsc web" $status "$out" "$SECONDS"
junit_write "$results/web-types.xml" web-types
