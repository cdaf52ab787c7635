# Shared set-up of the suites that drive the shell in a real window. Source it
# from a suite script (bash, set -e or not); it stops what it started on exit.
#
#   harness_begin NAME          a private work folder and the clean-up trap
#   harness_display [WxHxD]     Xvfb on a display it picks itself (screen 1920x1080x24
#                               unless given); exports DISPLAY
#   harness_desktop_env         NO_AT_BRIDGE and XDG folders inside the work folder
#   harness_window_manager      openbox, so minimise, maximise and moves act
#   harness_link_recorder       a default handler for web, mail and telephone
#                               links that records each address; exports KESTRANE_OPENED
#   harness_session_bus CMD...  runs CMD on a private session bus without
#                               activatable services (nothing starts behind our back)

harness_pids=()
harness_work=""

harness_cleanup() {
  local pid
  for pid in "${harness_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${harness_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "$harness_work" ] && rm -rf "$harness_work"
}

harness_begin() {
  harness_work=$(mktemp -d -t "kestrane-$1-XXXXXX")
  trap harness_cleanup EXIT
}

# Xvfb chooses a free display and writes its number once it accepts
# connections, so suites started together never race for one. -noreset: by
# default the server starts over each time its last client leaves, and a
# client that connects meanwhile (a check between two shells, when no window
# is open) is refused.
harness_display() {
  local fifo="$harness_work/displayfd" display=""
  mkfifo "$fifo"
  Xvfb -displayfd 9 -screen 0 "${1:-1920x1080x24}" -nolisten tcp -noreset 9>"$fifo" >"$harness_work/xvfb.log" 2>&1 &
  harness_pids+=($!)
  read -r -t 20 display <"$fifo" || true
  [ -n "$display" ] || { echo "Xvfb did not start:"; cat "$harness_work/xvfb.log"; return 1; }
  export DISPLAY=":$display"
}

# WEBKIT_DISABLE_COMPOSITING_MODE: Xvfb has no graphics card, so the web view's composited
# drawing runs OpenGL in software (Mesa's llvmpipe), which took about a third of every window
# suite's processor time; pages draw the same without it.
harness_desktop_env() {
  export NO_AT_BRIDGE=1 WEBKIT_DISABLE_COMPOSITING_MODE=1
  export XDG_RUNTIME_DIR="$harness_work/runtime" XDG_DATA_HOME="$harness_work/data" \
    XDG_CACHE_HOME="$harness_work/cache" XDG_CONFIG_HOME="$harness_work/config" \
    XDG_STATE_HOME="$harness_work/state" XDG_DATA_DIRS="$harness_work/data:/usr/share" XDG_CONFIG_DIRS="$harness_work/config"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME/gtk-3.0"
  chmod 700 "$XDG_RUNTIME_DIR"
  # The desktop asks for less motion, as the browser suite's pages do: the web view then reports
  # it to pages (prefers-reduced-motion), whose busy states hold still instead of drawing
  # frame after frame while the window waits.
  printf '[Settings]\ngtk-enable-animations=false\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

harness_window_manager() {
  openbox --sm-disable >"$harness_work/openbox.log" 2>&1 &
  harness_pids+=($!)
}

harness_link_recorder() {
  export KESTRANE_OPENED="$harness_work/opened.txt"
  : >"$KESTRANE_OPENED"
  cat >"$harness_work/record-link" <<SH
#!/bin/sh
printf '%s\n' "\$1" >>"$KESTRANE_OPENED"
SH
  chmod +x "$harness_work/record-link"
  cat >"$XDG_DATA_HOME/applications/kestrane-test-recorder.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Link recorder
Exec=$harness_work/record-link %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;x-scheme-handler/tel;x-scheme-handler/sms;
NoDisplay=true
DESKTOP
  cat >"$XDG_CONFIG_HOME/mimeapps.list" <<LIST
[Default Applications]
x-scheme-handler/http=kestrane-test-recorder.desktop
x-scheme-handler/https=kestrane-test-recorder.desktop
x-scheme-handler/mailto=kestrane-test-recorder.desktop
x-scheme-handler/tel=kestrane-test-recorder.desktop
x-scheme-handler/sms=kestrane-test-recorder.desktop
LIST
}

harness_session_bus() {
  cat >"$harness_work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$harness_work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-run-session --config-file="$harness_work/session.conf" -- "$@"
}
