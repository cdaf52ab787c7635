#!/usr/bin/env bash
# The client's build: the type check runs beside the bundling, as the longer of the two (nearly
# two minutes on one core); the build fails when either fails.
set -uo pipefail
cd "$(dirname "$0")/.."
npx tsc --noEmit -p tsconfig.json &
typecheck=$!
npx vite build && node scripts/brand-shell.mjs
built=$?
wait "$typecheck"
checked=$?
[ "$built" -eq 0 ] && [ "$checked" -eq 0 ]
