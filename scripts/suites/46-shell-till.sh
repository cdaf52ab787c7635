#!/usr/bin/env bash
# The till window and the printer commands in a real WebKitGTK window under
# Xvfb (with a window manager, so minimise and focus act), driven by
# WebKitWebDriver. The whole run happens inside a network namespace of its own
# that holds only loopback and one link to a stand-in printer's namespace, so
# a send, an identity query or a discovery sweep reaches nothing else. Needs
# root; otherwise every case is reported as skipped. Writes $RESULTS/shell-till.xml.
#
#   10.78.0.10   the shell's namespace (a default route that leads nowhere gives
#                the sweep its outbound address)
#   10.78.0.21   the stand-in printer on port 9100
#   10.78.0.99   nobody: a printer that is switched off
# expected: 115
# needs: shell-build
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
shell="$build/kestrane"
self=$(readlink -f "${BASH_SOURCE[0]}")

if [ "${1:-}" = "--inside" ]; then
  # Runs inside the shell's namespace: the display, the window manager, a
  # private session bus and the suite.
  work=$2
  set -e
  source "$root/scripts/lib/window-harness.sh"
  harness_begin till
  harness_display
  harness_desktop_env
  harness_window_manager
  KESTRANE_TILL_PRINTER=10.78.0.21 KESTRANE_TILL_SWITCHED_OFF=10.78.0.99 KESTRANE_TILL_RECEIVED="$work/received" \
    harness_session_bus timeout 600 node "$root/shell/tests/window/till-suite.mjs" "$shell" "$results/shell-till.xml"
  exit $?
fi

cases=("printer commands called by a page answer the address rules' exact messages"
  "a receipt sent from the page reaches the printer unchanged, and the printer says who it is"
  "a printer that is switched off does not answer, within the connect time"
  "discovery from the page lists the printer on the namespace's own /24"
  "the client's receipt reaches the printer byte for byte, and the drawer pulse follows"
  "sales printed one after another right after the page loads each print their own slip"
  "a switched-off printer ends in the error toast and the print dialog"
  "the network printer dialog finds the printer by the sweep, proposes 48 columns and prints the test"
  "Open the POS on the register this computer is paired to opens the till window"
  "the settings page's printer block finds, tests and keeps the printer on this computer"
  "the till window opens once for racing calls and is brought back rather than duplicated"
  "the till window keeps running after main closes, and the program ends with the last window"
  "main keeps running after the till window closes, and a later call opens a new one"
  "a page opens its own addresses in a window without the bridge, and no other address")

skip_all() {
  echo "shell-till: SKIPPED: $1"
  source "$root/scripts/lib/junit.sh"
  local c
  for c in "${cases[@]}"; do junit_skipped shell-till "$c" "$1"; done
  junit_write "$results/shell-till.xml" shell-till
  exit 0
}

mkdir -p "$results"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }
[ "$(id -u)" -eq 0 ] || skip_all "needs root to create network namespaces"
for tool in ip Xvfb openbox xdotool xprop WebKitWebDriver dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)"; exit 1; }
done
fake="$build/tests/printers/fake_escpos_printer"
if [ ! -x "$fake" ]; then
  cmake --build "$build" --target fake_escpos_printer || exit 1
fi

source "$root/scripts/lib/netns-pair.sh"
ns="kst$$-till"
printer_ns="kst$$-tillp"
work=$(mktemp -d -t kestrane-till-XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  local pid n
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  netns_remove "$ns" "$printer_ns"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$work/received"
netns_pair "$ns" "$printer_ns" 10.78.0.10 10.78.0.21 10.78.0.1
netns_only_link "$ns" "eth0 10.78.0.10/24 lo 127.0.0.1/8 lo ::1/128" || exit 1

ip netns exec "$printer_ns" "$fake" 10.78.0.21 "$work/received" 9100=normal >"$work/printer.log" 2>&1 &
pids+=($!)
# Up to 30 s: on a loaded 2-core machine the stand-in's start can take seconds.
for _ in $(seq 600); do [ -e "$work/received/ready-10.78.0.21" ] && break; sleep 0.05; done
[ -e "$work/received/ready-10.78.0.21" ] || {
  echo "shell-till: the stand-in printer did not say it was ready within 30 s; it printed:"; cat "$work/printer.log"; exit 1
}

ip netns exec "$ns" env ROOT="$root" RESULTS="$results" KESTRANE_SHELL_TEST_BUILD="$build" \
  bash "$self" --inside "$work"
