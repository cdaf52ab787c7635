#!/usr/bin/env bash
# The test run's own scripts (node:test): the suite scheduler over stand-in suites, and
# the sanitizer run's program runner over stand-in test programs.
# Writes $RESULTS/test-run.xml.
# expected: 15
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
mkdir -p "$results"
node --test --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=junit --test-reporter-destination="$results/test-run.xml" \
  "$root"/scripts/lib/*.test.mjs
