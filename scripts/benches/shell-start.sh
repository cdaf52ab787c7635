#!/usr/bin/env bash
# Start-up time of the shipped program: the release build (build/shell) against
# a bare WebKitGTK window reading the same web build from disk
# (shell/bench/bare_webview), each from exec to the first frame that shows the
# sign-in page (scripts/benches/first-render.c watches the screen). One warm-up
# start each, then ROUNDS (at least 15) rounds of one start each, the order
# alternating from round to round. Each side keeps its own profile in its own
# XDG folders (fresh for this run, kept across its starts, as a user's is).
# The local service answers on API_ORIGIN for both. Goal: median of the
# per-round ratios at most 1.10.
set -uo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
source "$root/scripts/benches/figures.sh"
name="shell start, release build / bare WebKitGTK window, exec to sign-in page drawn"
goal="median ratio <= 1.10"
rounds=${ROUNDS:-15}
[ "$rounds" -ge 15 ] || rounds=15
shell="$root/build/shell/kestrane"
bare="$root/build/shell-test/bench/kestrane_bare_webview"
dist=$(sed -n 's/^KESTRANE_WEB_DIST:PATH=//p' "$root/build/shell/CMakeCache.txt" 2>/dev/null)
service="$root/local-service/dist/server.js"
for need in "$shell" "$bare" "$service" "$dist/index.html"; do
  if [ ! -e "$need" ]; then
    figure "$name" "could not measure (missing ${need:-the web folder of the release build}; make shell shell-test local-service)" "$goal" misses
    exit 0
  fi
done

source "$root/scripts/lib/window-harness.sh"
harness_begin shell-start
harness_display 1280x800x24 || { figure "$name" "could not measure (no X display)" "$goal" misses; exit 0; }
export NO_AT_BRIDGE=1
watch="$harness_work/first-render"
if ! cc -O2 -o "$watch" "$root/scripts/benches/first-render.c" -lX11 2>"$harness_work/cc.log"; then
  figure "$name" "could not measure (first-render.c: $(head -1 "$harness_work/cc.log"))" "$goal" misses
  exit 0
fi
api=${API_ORIGIN:-http://127.0.0.1:8787}
api_port=${api##*:}
node "$service" --port "$api_port" >"$harness_work/service.log" 2>&1 &
harness_pids+=($!)
for _ in $(seq 100); do curl -fs "$api/health" >/dev/null 2>&1 && break; sleep 0.1; done

# start SIDE: one start of that side in its own XDG folders; prints milliseconds or NA.
cat >"$harness_work/start.sh" <<'SH'
side=$1 work=$2 watch=$3; shift 3
export XDG_DATA_HOME="$work/$side/data" XDG_CACHE_HOME="$work/$side/cache" \
  XDG_CONFIG_HOME="$work/$side/config" XDG_RUNTIME_DIR="$work/$side/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$watch" 30000 "$@" 2>/dev/null
SH
cat >"$harness_work/rounds.sh" <<SH
start() { bash "$harness_work/start.sh" "\$1" "$harness_work" "$watch" "\${@:2}"; }
start shell "$shell" >/dev/null; start bare "$bare" "$dist" >/dev/null
for round in \$(seq $rounds); do
  if [ \$((round % 2)) -eq 1 ]; then
    s=\$(start shell "$shell"); b=\$(start bare "$bare" "$dist")
  else
    b=\$(start bare "$bare" "$dist"); s=\$(start shell "$shell")
  fi
  echo "\$s \$b"
done
SH
harness_session_bus bash "$harness_work/rounds.sh" >"$harness_work/rounds.txt"

echo "shell-start: $rounds rounds after a warm-up (web build $dist)"
echo "  round  shell ms  bare ms  ratio"
awk '{ r = ($1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0) ? sprintf("%.3f", $1 / $2) : "NA";
       printf "  %5d  %8s  %7s  %s\n", NR, $1, $2, r }' "$harness_work/rounds.txt"
ratios=$(awk '$1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0 { print $1 / $2 }' "$harness_work/rounds.txt" | sort -g)
measured=$(printf '%s\n' "$ratios" | grep -c . || true)
stats() { sort -g | awk '{ a[NR] = $1 } END { if (NR == 0) { print "NA NA NA"; exit }
  m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.3f %.3f %.3f\n", m, a[1], a[NR] }'; }
read -r median min max <<<"$(printf '%s\n' "$ratios" | grep . | stats)"
read -r shell_median _ _ <<<"$(awk '$1 ~ /^[0-9.]+$/ { print $1 }' "$harness_work/rounds.txt" | stats)"
read -r bare_median _ _ <<<"$(awk '$2 ~ /^[0-9.]+$/ { print $2 }' "$harness_work/rounds.txt" | stats)"
echo "  medians: shell ${shell_median} ms, bare ${bare_median} ms"
if [ "$measured" -lt 15 ]; then
  figure "$name" "could not measure (only $measured of $rounds rounds drew the sign-in page on both sides)" "$goal" misses
else
  figure "$name" "median ratio $median (min $min, max $max; $measured rounds)" "$goal" "$(at_most "$median" 1.10)"
fi
