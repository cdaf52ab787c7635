#!/usr/bin/env bash
# The command bridge in a real WebKitGTK window under Xvfb (with a window
# manager, so minimise and maximise act), driven by WebKitWebDriver. Link
# opening goes to a recording handler in this run's own XDG folders.
# Writes $RESULTS/shell-bridge.xml.
# expected: 40
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
for tool in Xvfb openbox xclip xdotool xprop WebKitWebDriver; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)"; exit 1; }
done
mkdir -p "$results"
source "$root/scripts/lib/window-harness.sh"

harness_begin bridge
harness_display
harness_desktop_env
harness_window_manager
harness_link_recorder
harness_session_bus node "$root/shell/tests/window/bridge-suite.mjs" "$shell" "$results/shell-bridge.xml"
