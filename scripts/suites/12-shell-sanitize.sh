#!/usr/bin/env bash
# The shell's unit tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build/shell-sanitize: any report fails the test
# that caused it. Writes $RESULTS/shell-sanitize.xml.
# heavy: it builds the shell a second time with the sanitizers
# expected: 580
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-sanitize"
mkdir -p "$results"
log=$(mktemp -t kestrane-sanitize-XXXXXX.log)
trap 'rm -f "$log"' EXIT

# The build-time asset tool stays uninstrumented (KESTRANE_SANITIZE instruments
# what comes after it): instrumented, embedding the client took minutes.
if ! { cmake -S "$root/shell" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON \
        -DKESTRANE_WEB_DIST="$root/web/dist" -DKESTRANE_TEST_BUILD=ON >"$log" 2>&1 &&
      cmake --build "$build" --target unit_test_programs >>"$log" 2>&1; }; then
  tail -30 "$log"
  detail=$(tail -30 "$log"); detail=${detail//&/&amp;}; detail=${detail//</&lt;}; detail=${detail//>/&gt;}
  { echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<testsuites><testsuite name="shell-sanitize" tests="1" failures="1">'
    echo "<testcase classname=\"shell-sanitize\" name=\"build\"><failure message=\"build failed\">$detail</failure></testcase>"
    echo '</testsuite></testsuites>'; } >"$results/shell-sanitize.xml"
  exit 1
fi

export ASAN_OPTIONS=detect_stack_use_after_return=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -L unit --output-on-failure --timeout 120 \
  --output-junit "$results/shell-sanitize.xml"
