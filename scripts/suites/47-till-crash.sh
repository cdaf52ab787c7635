#!/usr/bin/env bash
# The till killed with SIGKILL at random points, again and again, restarted and synced
# (shell/tests/window/till-crash-suite.mjs): Chromium with a persistent profile selling through
# the till page's own payment flow, killed during a payment, during a sync of more than one batch
# and during the shift's close; the desktop program's till window under Xvfb killed mid-sale and
# mid-sync. After each restart the service must hold every sale shown complete exactly once, for
# its amount. The random points come from a seed the run prints; TILL_CRASH_SEED=N makes the
# same choices again. A few rounds here (TILL_CRASH_ROUNDS sets how many); `make bench` runs
# many more (scripts/benches/till-crash.sh).
#
# The client in web/dist and the one the test build embeds talk to the service origin they were
# built for (API_ORIGIN, as `make` passes it). As root the whole run happens inside a network
# namespace of its own, where the local service listens on that very origin and the client's
# server on 4102, with the namespace's ports to themselves: loopback and one link to an empty
# namespace, so that both programs see a network whose default route leads nowhere.
#
#   10.79.0.10   the run's namespace
#   10.79.0.1    the empty namespace's end of the link
#
# Otherwise it runs here, the service on TILL_CRASH_API_ORIGIN and the client on TILL_CRASH_WEB_PORT
# (http://127.0.0.1:8802 and 4102 unless given: ports the other suites do not use); the client's
# server then serves the scripts as if built for that origin, while the desktop window's own
# client still talks to the built one.
# Writes $RESULTS/till-crash.xml.
# expected: 200
# needs: shell-build
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
shell="$build/kestrane"
service="$root/local-service/dist/server.js"
self=$(readlink -f "${BASH_SOURCE[0]}")

if [ "${1:-}" = "--inside" ]; then
  set -e
  source "$root/scripts/lib/window-harness.sh"
  harness_begin till-crash
  harness_display
  harness_desktop_env
  # A limit against a hang that a loaded two-core machine does not reach; more rounds
  # (TILL_CRASH_ROUNDS, as the benchmark sets) get more time: a round may take a minute.
  harness_session_bus timeout $((600 + ${TILL_CRASH_ROUNDS:-0} * 60)) node "$root/shell/tests/window/till-crash-suite.mjs" \
    "$shell" "$results/till-crash.xml" "$service"
  exit $?
fi

export TILL_CRASH_BUILT_API_ORIGIN=${API_ORIGIN:-http://127.0.0.1:8787}
mkdir -p "$results"
[ -f "$service" ] || { echo "no local service build (make local-service)"; exit 1; }
[ -f "$root/web/dist/index.html" ] || { echo "no client build (make web)"; exit 1; }
for tool in Xvfb WebKitWebDriver dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)"; exit 1; }
done
[ -x "$shell" ] || echo "till-crash: no test build at $shell (make shell-test): the desktop window's run is skipped"

if [ "$(id -u)" -ne 0 ]; then
  API_ORIGIN=${TILL_CRASH_API_ORIGIN:-http://127.0.0.1:8802} TILL_CRASH_WEB_PORT=${TILL_CRASH_WEB_PORT:-4102} \
    bash "$self" --inside
  exit $?
fi

source "$root/scripts/lib/netns-pair.sh"
ns="kst$$-crash"
empty_ns="kst$$-crashe"
cleanup() {
  netns_remove "$ns" "$empty_ns"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

netns_pair "$ns" "$empty_ns" 10.79.0.10 10.79.0.1 10.79.0.1
netns_only_link "$ns" "eth0 10.79.0.10/24 lo 127.0.0.1/8 lo ::1/128" || exit 1

ip netns exec "$ns" env ROOT="$root" RESULTS="$results" KESTRANE_SHELL_TEST_BUILD="$build" \
  API_ORIGIN="$TILL_CRASH_BUILT_API_ORIGIN" TILL_CRASH_WEB_PORT=4102 \
  ${TILL_CRASH_SEED:+TILL_CRASH_SEED=$TILL_CRASH_SEED} ${TILL_CRASH_ROUNDS:+TILL_CRASH_ROUNDS=$TILL_CRASH_ROUNDS} \
  ${TILL_CRASH_TARGETS:+TILL_CRASH_TARGETS=$TILL_CRASH_TARGETS} \
  bash "$self" --inside
