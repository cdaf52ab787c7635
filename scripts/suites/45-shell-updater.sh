#!/usr/bin/env bash
# The updater with real peers. Part 1: GoogleTest with key pairs and
# signatures made by the minisign tool, a throw-away CA made by openssl and a
# local HTTPS server on 127.0.0.1 (CTest label "updater-peers"). Part 2: the
# whole update of the program itself under Xvfb: the test build (1.4.0) is
# copied to a folder of its own and started with --update-at-start against a
# manifest offering a 1.5.0 build of the same program; it must report the
# download's events in order, install, restart, and the restarted program must
# report 1.5.0. A tampered package must leave the copy unchanged. Last, the
# same through a page in the real window, driven by WebKitWebDriver.
# Writes $RESULTS/shell-updater-peers.xml, shell-updater-flow.xml and shell-updater-window.xml.
# expected: 65
# needs: shell-build
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-test"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test build at $build (make shell-test)"; exit 1; }
mkdir -p "$results"

status=0
ctest --test-dir "$build" -L updater-peers --output-on-failure \
  --output-junit "$results/shell-updater-peers.xml" || status=1

work=$(mktemp -d -t kestrane-update-flow-XXXXXX)
server_pid="" xvfb_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$root/scripts/lib/junit.sh"
record() { # name status detail
  junit_case shell-updater-flow "$1" "$2" "$3"
  [ "$2" -eq 0 ] || status=1
}
write_xml() { junit_write "$results/shell-updater-flow.xml" shell-updater-flow; }
finish() { write_xml; exit "$status"; }

# The next version: the test build's own program linked with version 1.5.0
# (target kestrane_next_version); the update below checks that it reports 1.5.0.
next_program="$build/kestrane_next_version"
if ! [ -x "$next_program" ]; then
  record "build version 1.5.0" 1 "no $next_program (make shell-test)"; finish
fi
record "build version 1.5.0" 0 ""

# Keys, signatures, CA and server certificate, all made here.
tools() { "$@" </dev/null >>"$work/tools.log" 2>&1; }
www="$work/www"; mkdir -p "$www"
tools minisign -G -W -p "$work/release.pub" -s "$work/release.key" &&
tools openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$work/ca.key" \
  -out "$work/ca.pem" -days 2 -subj "/CN=Kestrane update flow CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" &&
tools openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$work/server.key" \
  -out "$work/server.csr" -subj "/CN=127.0.0.1" &&
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >"$work/server.ext" &&
tools openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial \
  -out "$work/server.pem" -days 2 -extfile "$work/server.ext"
if [ $? -ne 0 ]; then record "make keys and certificates" 1 "$(tail -30 "$work/tools.log")"; finish; fi

cp "$next_program" "$www/kestrane-1.5.0"
tools minisign -S -s "$work/release.key" -m "$www/kestrane-1.5.0" -x "$work/good.minisig" \
  -t "timestamp:$(date +%s)	version:1.5.0"
cp "$www/kestrane-1.5.0" "$www/kestrane-1.5.0-tampered"
# One byte inverted, so that it differs whatever the byte was.
node -e 'const fs = require("fs"); const bytes = fs.readFileSync(process.argv[1]); bytes[4096] ^= 0xff;
  fs.writeFileSync(process.argv[1], bytes);' "$www/kestrane-1.5.0-tampered"

node "$root/shell/tests/updater/update-server.mjs" --root="$www" --cert="$work/server.pem" \
  --key="$work/server.key" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
# Up to 60 s: a node start on a loaded 2-core machine can take many seconds.
port=""
for _ in $(seq 600); do
  port=$(sed -n 's/^listening //p' "$work/server.out"); [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || {
  record "start the HTTPS server" 1 "no \"listening\" line within 60 s (or it exited); it printed: $(cat "$work/server.out" "$work/server.err")"
  finish
}

manifest() { # file package
  node -e '
    const [file, url, signature] = process.argv.slice(1);
    require("fs").writeFileSync(file, JSON.stringify({version: "1.5.0", notes: "Faster start.",
      pub_date: "2025-03-01T09:00:00Z", platforms: {"linux-x86_64": {url, signature}}}));' \
    "$www/$1" "https://127.0.0.1:$port/$2" "$(cat "$work/good.minisig")"
}
manifest latest.json kestrane-1.5.0
manifest tampered.json kestrane-1.5.0-tampered

display=""
for n in $(seq 151 210); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { record "start Xvfb" 1 "no free X display"; finish; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] ||
  { record "start Xvfb" 1 "no socket for :$display within 30 s; Xvfb printed: $(cat "$work/xvfb.log")"; finish; }
mkdir -p "$work/runtime"; chmod 700 "$work/runtime"

pubkey=$(base64 -w0 "$work/release.pub")
run_copy() { # folder manifest -> output in $work/<folder>.out
  mkdir -p "$work/$1"; cp "$build/kestrane" "$work/$1/kestrane"
  env DISPLAY=":$display" NO_AT_BRIDGE=1 WEBKIT_DISABLE_COMPOSITING_MODE=1 XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
    timeout 120 "$work/$1/kestrane" --update-at-start "--updater-endpoint=https://127.0.0.1:$port/$2" \
    "--updater-pubkey=$pubkey" "--updater-ca-file=$work/ca.pem" >"$work/$1.out" 2>"$work/$1.err"
}

# A good update: events in order, install, restart, the new version reports itself.
run_copy good latest.json; code=$?
out=$(cat "$work/good.out")
size=$(stat -c %s "$www/kestrane-1.5.0")
check=$(node -e '
  const lines = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n");
  const size = Number(process.argv[2]);
  const fail = (why) => { console.log(why); process.exit(1); };
  const offer = JSON.parse(lines[0].replace(/^update-check /, ""));
  if (offer?.version !== "1.5.0" || offer.currentVersion !== "1.4.0" || offer.notes !== "Faster start.")
    fail("offer: " + lines[0]);
  const events = lines.filter((l) => l.startsWith("update-event ")).map((l) => JSON.parse(l.slice(13)));
  if (events[0]?.event !== "Started" || events[0].data.contentLength !== size) fail("first event: " + JSON.stringify(events[0]));
  if (events.at(-1)?.event !== "Finished") fail("last event: " + JSON.stringify(events.at(-1)));
  const middle = events.slice(1, -1);
  if (middle.length === 0 || middle.some((e) => e.event !== "Progress")) fail("progress events out of order");
  const total = middle.reduce((sum, e) => sum + e.data.chunkLength, 0);
  if (total !== size) fail(`progress adds up to ${total}, not ${size}`);
  const after = lines.slice(lines.findIndex((l) => l === "update-installed") + 1);
  if (!lines.includes("update-installed")) fail("no install reported");
  if (after[0] !== "update-check null" || after[1] !== "update-current 1.5.0") fail("after restart: " + after.join(" | "));
' "$work/good.out" "$size" 2>&1)
if [ "$code" -eq 0 ] && [ -z "$check" ] && cmp -s "$work/good/kestrane" "$www/kestrane-1.5.0" &&
   [ "$(stat -c %a "$work/good/kestrane")" = "$(stat -c %a "$build/kestrane")" ]; then
  record "update, restart and report the new version" 0 ""
else
  record "update, restart and report the new version" 1 "exit $code; $check; output: $out; errors: $(tail -5 "$work/good.err")"
fi

# A tampered package: refused, the installed program unchanged, no restart.
run_copy tampered tampered.json; code=$?
if [ "$code" -eq 3 ] && grep -q '^update-error .*does not match its signature' "$work/tampered.out" &&
   ! grep -q '^update-installed' "$work/tampered.out" && cmp -s "$work/tampered/kestrane" "$build/kestrane" &&
   [ "$(ls -A "$work/tampered")" = "kestrane" ]; then
  record "tampered package refused, program unchanged" 0 ""
else
  record "tampered package refused, program unchanged" 1 "exit $code; output: $(cat "$work/tampered.out")"
fi

# Last, the same update as the client runs it, from a page in the real
# window through the command bridge (writes $RESULTS/shell-updater-window.xml).
env DISPLAY=":$display" NO_AT_BRIDGE=1 WEBKIT_DISABLE_COMPOSITING_MODE=1 XDG_RUNTIME_DIR="$work/runtime" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
  KESTRANE_SHELL="$build/kestrane" UPDATE_WORK="$work" UPDATE_BASE="https://127.0.0.1:$port" \
  UPDATE_PUBKEY="$pubkey" UPDATE_CA_FILE="$work/ca.pem" UPDATE_PACKAGE="$www/kestrane-1.5.0" \
  timeout 600 node "$root/shell/tests/updater/update-window-suite.mjs" "$results/shell-updater-window.xml" || status=1
finish
