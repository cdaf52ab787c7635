#!/usr/bin/env bash
# The client's desktop integration in the real WebKitGTK window under Xvfb
# (with a window manager, so the title bar's buttons and drag act), driven by
# WebKitWebDriver. Links opened from the client go to a recording handler in
# this run's own XDG folders. The TallyPrime case needs port 9000: as root it
# runs in a network namespace of its own (its own loopback, so the stand-in
# meets nobody's server), otherwise on loopback when the port is free, else it
# is skipped with a note. Writes $RESULTS/desktop-client.xml (and
# desktop-client-tally.xml for the namespace run).
# shares: service-port web-port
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
tally_case="Tally: through the shell's HTTP client"
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null && command -v ip >/dev/null &&
  { [ -z "${DESKTOP_CASES:-}" ] || [[ "$tally_case" =~ $DESKTOP_CASES ]]; }; then
  status=0
  DESKTOP_SKIP='^Tally:' harness_session_bus node "${suite[@]}" "$results/desktop-client.xml" "$service" || status=$?
  # The display and the session bus are reached through their socket files, which a
  # new network namespace still sees.
  TALLY_NETWORK=namespace DESKTOP_CASES='^Tally:' harness_session_bus unshare --net -- \
    bash -c 'ip link set lo up && exec node "$@"' tally-netns "${suite[@]}" "$results/desktop-client-tally.xml" "$service" || status=$?
  exit "$status"
fi
harness_session_bus node "${suite[@]}" "$results/desktop-client.xml" "$service"
