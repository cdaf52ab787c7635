#!/usr/bin/env bash
# The shell's unit tests (GoogleTest under CTest, label "unit") from the test
# build. Writes $RESULTS/shell-unit.xml.
# shares: shell-test-ctest
# expected: 30
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-test"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test build at $build (make shell-test)"; exit 1; }
mkdir -p "$results"
# A case named by its printed bytes gets another name in every build (the bytes
# hold addresses), and one named by its number alone says nothing in a list and
# changes when a row is added above it: both fail the suite.
unnamed=$(ctest --test-dir "$build" -N | grep -E 'byte object <|/[0-9]+$' || true)
if [ -n "$unnamed" ]; then
  echo "shell-unit: parameterised cases without a name (give them a name generator, as testing_support::case_name):"
  echo "$unnamed" | head -5
  exit 1
fi
ctest --test-dir "$build" -L unit --output-on-failure --output-junit "$results/shell-unit.xml"
