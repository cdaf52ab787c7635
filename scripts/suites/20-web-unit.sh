#!/usr/bin/env bash
# Unit tests of the web client (Vitest in jsdom), in UTC; then the tests of
# dates and periods once more in a zone whose clock changes twice a year, where
# a day is not always 24 hours long.
# heavy: the unit tests run on every core
# expected: 90
set -uo pipefail
cd "$ROOT/web"
TZ=UTC npx vitest run --reporter=default --reporter=junit --outputFile.junit="$RESULTS/web-unit.xml"
status=$?
mapfile -t dated < <(git ls-files 'src/*.test.ts' 'src/*.test.tsx' | grep -iE 'date|calendar|period|schedule|recurr|timesheet')
TZ=Europe/Amsterdam npx vitest run --reporter=default --reporter=junit \
  --outputFile.junit="$RESULTS/web-unit-daylight-saving.xml" "${dated[@]}" || status=1
exit $status
