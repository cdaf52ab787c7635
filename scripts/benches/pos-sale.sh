#!/usr/bin/env bash
# The till's checkout: "complete sale" until the order is durable on the device (IndexedDB), median
# and p95 over 500 sales, in Chromium and in the desktop program's window; then those 500 queued
# orders sent to the local service. The desktop half runs under its own Xvfb with WebKitWebDriver.
set -uo pipefail
root=${ROOT:?}
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; }
trap cleanup EXIT
display=""
if command -v Xvfb >/dev/null && command -v WebKitWebDriver >/dev/null; then
  for n in $(seq 261 310); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi
work=$(mktemp -d -t kestrane-bench-pos-XXXXXX)
DISPLAY=${display:+:$display} NO_AT_BRIDGE=1 XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  XDG_CONFIG_HOME="$work/config" timeout 600 node "$root/scripts/benches/pos-sale.mjs"
status=$?
rm -rf "$work"
exit $status
