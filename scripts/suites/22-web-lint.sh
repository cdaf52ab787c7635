#!/usr/bin/env bash
# Static checks of the TypeScript halves: ESLint and the Prettier check over the
# web client, the border check between its business subsystems (imports only
# through each other's public entry, <subsystem>/public.ts; no circles), the
# compiler and the Prettier check over the local service (and ESLint there once
# it has a configuration).
# One JUnit case per tool; a failing case carries the tool's output.
# heavy: the type and lint checks use every core
# expected: 250
set -uo pipefail
report="$RESULTS/web-lint.xml"
export NO_COLOR=1 FORCE_COLOR=0

source "$ROOT/scripts/lib/junit.sh"

# check NAME DIR COMMAND...: runs the command in $ROOT/DIR and records one case.
check() {
  local name=$1 dir=$2
  shift 2
  local out start status seconds
  out=$(mktemp)
  start=$(date +%s.%N)
  (cd "$ROOT/$dir" && "$@") >"$out" 2>&1
  status=$?
  seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.3f", e - s }')
  echo "--- $name: exit $status"
  cat "$out"
  junit_case web-lint "$name" $status "$(cat "$out")" "$seconds"
  rm -f "$out"
}

has_config() {
  compgen -G "$ROOT/$1/$2" >/dev/null
}

# ESLint spreads the files over threads where the machine has cores to spare ("auto": up to
# half of them, none on two cores).
check "eslint web" web npx eslint --concurrency auto .
check "prettier web" web npx prettier --check .
check "subsystem borders web" web node scripts/subsystem-imports.mjs
# The tests are type-checked too (tsconfig.test.json), though the build leaves them out.
check "tsc local-service" local-service npx tsc --noEmit -p tsconfig.test.json
# Each area of the local service reaches another only through its store.ts, and
# the subsystems its areas serve form no cycle.
check "area walls local-service" local-service node scripts/checkAreaImports.mjs
if has_config local-service "eslint.config.*"; then
  check "eslint local-service" local-service npx eslint --concurrency auto .
fi
if has_config local-service ".prettierrc*"; then
  check "prettier local-service" local-service npx prettier --check .
fi

junit_write "$report" web-lint
