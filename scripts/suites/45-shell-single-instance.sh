#!/usr/bin/env bash
# One instance per user and deep links: real shells (build/shell-test) under
# Xvfb with a private session bus and runtime directory. Writes
# $RESULTS/shell-single-instance.xml.
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell (make shell-test)"; exit 1; }

mkdir -p "$results"
work=$(mktemp -d -t kestrane-single-XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: the first number with no X lock file and no socket.
display=""
for n in $(seq 151 210); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# A private session bus without activatable services.
cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkdir -p "$work/runtime"; chmod 700 "$work/runtime"

env DISPLAY=":$display" NO_AT_BRIDGE=1 XDG_RUNTIME_DIR="$work/runtime" \
  dbus-run-session --config-file="$work/session.conf" -- \
  node "$root/shell/tests/window/single-instance-suite.mjs" "$shell" "$results/shell-single-instance.xml"
