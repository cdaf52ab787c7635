#!/usr/bin/env bash
# The command bridge in a real WebKitGTK window under Xvfb (with a window
# manager, so minimise and maximise act), driven by WebKitWebDriver. Link
# opening goes to a recording handler in this run's own XDG folders; the
# desktop's keyring (gnome-keyring's Secret Service) runs on the suite's own
# session bus with a fresh login keyring, unlocked.
# Writes $RESULTS/shell-bridge.xml. Its HTTP client cases listen on loopback port 9000, as the
# desktop client suite's accounting import does.
# shares: loopback-9000
# expected: 42
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
for tool in Xvfb openbox xclip xdotool xprop WebKitWebDriver gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)"; exit 1; }
done
mkdir -p "$results"
source "$root/scripts/lib/window-harness.sh"

harness_begin bridge
harness_display
harness_desktop_env
harness_window_manager
harness_link_recorder
# The keyring daemon leaves when the session bus closes.
harness_session_bus bash -c 'printf kestrane-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
  keyring node "$root/shell/tests/window/bridge-suite.mjs" "$shell" "$results/shell-bridge.xml"
