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
seconds=$SECONDS
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<testsuites><testsuite name="web-types" tests="1" failures="'$((status != 0))'">'
  if [ $status -eq 0 ]; then
    echo "<testcase classname=\"web-types\" name=\"tsc web\" time=\"$seconds\"/>"
  else
    detail=$(sed -e 's/\x1b\[[0-9;]*[A-Za-z]//g' -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$out" | head -200)
    echo "<testcase classname=\"web-types\" name=\"tsc web\" time=\"$seconds\"><failure message=\"tsc exited with status $status\">$detail</failure></testcase>"
  fi
  echo '</testsuite></testsuites>'
} >"$results/web-types.xml"
exit $status
