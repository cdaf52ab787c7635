#!/usr/bin/env bash
# One instance per user and deep links: real shells (build/shell-test) under
# Xvfb with a private session bus and runtime directory. Writes
# $RESULTS/shell-single-instance.xml.
# expected: 65
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
mkdir -p "$results"
source "$root/scripts/lib/window-harness.sh"

harness_begin single
harness_display
harness_desktop_env
harness_session_bus node "$root/shell/tests/window/single-instance-suite.mjs" "$shell" \
  "$results/shell-single-instance.xml"
