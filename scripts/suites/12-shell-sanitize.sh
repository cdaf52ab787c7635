#!/usr/bin/env bash
# The shell's unit tests and fuzz corpus replays, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build/shell-sanitize: any report fails the test
# that caused it. Each test program runs its cases in one process (a process's start
# under the sanitizers costs far more than its cases); a program that ends with a
# report or a failure has its cases run again one process each, which names the case
# (scripts/lib/unit-programs.mjs). Writes $RESULTS/shell-sanitize-PROGRAM.xml per
# program and $RESULTS/shell-sanitize.xml for the corpus replays and scripts.
# heavy: it builds the unit tests and what they link with the sanitizers
# expected: 580
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-sanitize"
mkdir -p "$results"
source "$root/scripts/lib/junit.sh"
log=$(mktemp -t kestrane-sanitize-XXXXXX.log)
trap 'rm -f "$log"' EXIT

# The build-time asset tool stays uninstrumented (KESTRANE_SANITIZE instruments
# what comes after it): instrumented, embedding the client took minutes.
if ! { cmake -S "$root/shell" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON \
        -DKESTRANE_WEB_DIST="$root/web/dist" -DKESTRANE_TEST_BUILD=ON >"$log" 2>&1 &&
      cmake --build "$build" --target unit_test_programs >>"$log" 2>&1; }; then
  tail -30 "$log"
  junit_case shell-sanitize build 1 "$(tail -30 "$log")"
  junit_write "$results/shell-sanitize.xml" shell-sanitize
  exit 1
fi

# A case named by its printed bytes gets another name in every build (the bytes
# hold addresses), and one named by its number alone says nothing in a list and
# changes when a row is added above it: both fail the suite.
unnamed=$(ctest --test-dir "$build" -N -L unit | grep -E 'byte object <|/[0-9]+$' || true)
if [ -n "$unnamed" ]; then
  echo "shell-sanitize: parameterised cases without a name (give them a name generator, as testing_support::case_name):"
  echo "$unnamed" | head -5
  junit_case shell-sanitize "case names" 1 "parameterised cases without a name: $(head -5 <<<"$unnamed")"
  junit_write "$results/shell-sanitize.xml" shell-sanitize
  exit 1
fi

export ASAN_OPTIONS=detect_stack_use_after_return=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
node "$root/scripts/lib/unit-programs.mjs" "$build" unit "$results/shell-sanitize"
