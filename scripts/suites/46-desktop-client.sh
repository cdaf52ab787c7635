#!/usr/bin/env bash
# The client's desktop integration in the real WebKitGTK window under Xvfb
# (with a window manager, so the title bar's buttons and drag act), driven by
# WebKitWebDriver. Links opened from the client go to a recording handler in
# this run's own XDG folders. The TallyPrime case needs port 9000 on loopback:
# when the port is taken it is skipped with a note, so the bridge suite, which listens there
# too, never runs beside it. Writes $RESULTS/desktop-client.xml.
# shares: service-port web-port loopback-9000
# expected: 125
# needs: shell-build
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
[ -f "$root/local-service/dist/server.js" ] || { echo "no local service build (make local-service)"; exit 1; }
for tool in Xvfb openbox xclip xdotool xprop WebKitWebDriver; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)"; exit 1; }
done
mkdir -p "$results"
source "$root/scripts/lib/window-harness.sh"

harness_begin desktop-client
harness_display
harness_desktop_env
harness_window_manager
harness_link_recorder
suite=("$root/shell/tests/window/desktop-client-suite.mjs" "$shell")
service="$root/local-service/dist/server.js"
# The print case reads the page through WebKit's inspector server over a WebSocket (a flag
# until Node 22).
harness_session_bus node --experimental-websocket "${suite[@]}" "$results/desktop-client.xml" "$service"
