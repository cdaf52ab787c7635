#!/usr/bin/env bash
# The shell's unit tests (GoogleTest under CTest, label "unit") from the test
# build. Writes $RESULTS/shell-unit.xml.
# shares: shell-test-ctest
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-test"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test build at $build (make shell-test)"; exit 1; }
mkdir -p "$results"
ctest --test-dir "$build" -L unit --output-on-failure --output-junit "$results/shell-unit.xml"
