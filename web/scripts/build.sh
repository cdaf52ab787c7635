#!/usr/bin/env bash
# The client's build: the type check runs beside the bundling, as the longer of the two (nearly
# two minutes on one core); the build fails when either fails. TYPECHECK=0 leaves the check
# out: the test run checks the types in a suite of its own (scripts/suites/23-web-types.sh), so
# that the suites need not wait for it before they start.
set -uo pipefail
cd "$(dirname "$0")/.."
checked=0
if [ "${TYPECHECK:-1}" != 0 ]; then
  npx tsc --noEmit -p tsconfig.json &
  typecheck=$!
fi
npx vite build && node scripts/brand-shell.mjs
built=$?
if [ -n "${typecheck:-}" ]; then
  wait "$typecheck"
  checked=$?
fi
[ "$built" -eq 0 ] && [ "$checked" -eq 0 ]
