#!/usr/bin/env bash
# The shell's test build (build/shell-test, as `make shell-test` makes it): the suites that
# run its programs name it in a "needs" line and start when it has passed, while the
# suites that need no C++ build run beside it. A failed build fails the run with the
# compiler's output in this suite's log; the suites that need it are not run.
# Writes $RESULTS/shell-build.xml (one case: the build).
# expected: 600
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
make --no-print-directory -C "$root" shell-test-tree
source "$root/scripts/lib/junit.sh"
junit_case shell-build "the shell's test build" 0
junit_write "$results/shell-build.xml" shell-build
