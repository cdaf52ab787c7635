#!/usr/bin/env bash
# The shell in a real WebKitGTK window under Xvfb, driven by WebKitWebDriver.
# Uses the test build (build/shell-test). Writes $RESULTS/shell-window.xml.
# expected: 25
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
mkdir -p "$results"
source "$root/scripts/lib/window-harness.sh"

harness_begin window
harness_display
harness_desktop_env
harness_session_bus node "$root/shell/tests/window/window-suite.mjs" "$shell" "$results/shell-window.xml" \
  "$root/local-service/dist/server.js"
