#!/usr/bin/env bash
# The client's desktop integration in the real WebKitGTK window under Xvfb
# (with a window manager, so the title bar's buttons and drag act), driven by
# WebKitWebDriver. Links opened from the client go to a recording handler in
# this run's own XDG folders. Writes $RESULTS/desktop-client.xml.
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
work=$(mktemp -d -t kestrane-desktop-client-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 211 270); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

export DISPLAY=":$display" NO_AT_BRIDGE=1
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS="$work/data:/usr/share" XDG_CONFIG_DIRS="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"; chmod 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# The recording handler for web, mail and telephone links.
opened="$work/opened.txt"; : >"$opened"
cat >"$work/record-link" <<SH
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
SH
chmod +x "$work/record-link"
cat >"$XDG_DATA_HOME/applications/kestrane-test-recorder.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Link recorder
Exec=$work/record-link %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;x-scheme-handler/tel;
NoDisplay=true
DESKTOP
cat >"$XDG_CONFIG_HOME/mimeapps.list" <<LIST
[Default Applications]
x-scheme-handler/http=kestrane-test-recorder.desktop
x-scheme-handler/https=kestrane-test-recorder.desktop
x-scheme-handler/mailto=kestrane-test-recorder.desktop
x-scheme-handler/tel=kestrane-test-recorder.desktop
LIST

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

KESTRANE_OPENED="$opened" dbus-run-session --config-file="$work/session.conf" -- \
  node "$root/shell/tests/window/desktop-client-suite.mjs" "$shell" "$results/desktop-client.xml" \
  "$root/local-service/dist/server.js"
