#!/usr/bin/env bash
# Start-up time from exec to the host page's load: the shell (embedded,
# compressed assets) against a bare WebKitGTK window reading the same web
# build from disk. Medians of RUNS runs each and their ratio; never fails.
set -uo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
runs=${RUNS:-7}
shell="$root/build/shell-test/kestrane"
bare="$root/build/shell-test/bench/kestrane_bare_webview"
dist=$(sed -n 's/^KESTRANE_WEB_DIST:PATH=//p' "$root/build/shell-test/CMakeCache.txt" 2>/dev/null)
if [ ! -x "$shell" ] || [ ! -x "$bare" ] || [ -z "$dist" ]; then
  echo "shell-start: needs the test build (make shell-test)"; exit 0
fi

work=$(mktemp -d -t kestrane-bench-XXXXXX)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
display=""
for n in $(seq 151 200); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$work/runtime"; chmod 700 "$work/runtime"

# One measurement: milliseconds from exec to the printed load time stamp.
measure() {
  local start end line pid
  start=$(date +%s%6N)
  "$@" >"$work/out" 2>/dev/null &
  pid=$!
  for _ in $(seq 300); do
    line=$(grep -m1 '^main loaded ' "$work/out" 2>/dev/null) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  [ -n "${line:-}" ] || { echo "NA"; return; }
  end=${line#main loaded }
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "NA"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

export DISPLAY=":$display" NO_AT_BRIDGE=1 XDG_RUNTIME_DIR="$work/runtime" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
shell_times=(); bare_times=()
for _ in $(seq "$runs"); do
  shell_times+=("$(measure "$shell" --exit-when-loaded)")
  bare_times+=("$(measure "$bare" "$dist")")
done
shell_median=$(printf '%s\n' "${shell_times[@]}" | grep -v NA | median)
bare_median=$(printf '%s\n' "${bare_times[@]}" | grep -v NA | median)
echo "shell-start: exec to host page loaded, $runs runs each (web build $dist)"
echo "  shell (embedded, Brotli):     median ${shell_median} ms  [${shell_times[*]}]"
echo "  bare WebKitGTK from disk:     median ${bare_median} ms  [${bare_times[*]}]"
if [[ $shell_median =~ ^[0-9.]+$ && $bare_median =~ ^[0-9.]+$ && $bare_median != 0 ]]; then
  echo "  ratio shell / bare:           $(awk -v s="$shell_median" -v b="$bare_median" 'BEGIN {printf "%.2f", s / b}')"
fi
