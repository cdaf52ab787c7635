#!/usr/bin/env bash
# invoke round trip through the command bridge in the real window: median per
# call with a 1 KB and a 1 MB argument (pos_printer_send's byte array, read
# and checked by the argument reader; port 9110 is refused before any
# connection, so no printer is reached), and with 1 KB and 1 MB of raw bytes
# (an operation the grants refuse, so only the transport is measured). The
# page's clock is coarse, so each sample times a batch of calls.
set -uo pipefail
root=${ROOT:?}
shell="$root/build/shell-test/kestrane"
[ -x "$shell" ] || { echo "no test build at $shell"; exit 1; }
work=$(mktemp -d -t kestrane-bench-bridge-XXXXXX)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
display=""
for n in $(seq 211 260); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
cat >"$work/bench.mjs" <<'JS'
import { spawn } from "node:child_process";
import { createServer } from "node:net";
const [shell] = process.argv.slice(2);
const port = await new Promise((r) => { const s = createServer(); s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => r(p)); }); });
const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
const stop = () => { try { process.kill(driver.pid, "SIGKILL"); } catch {} };
process.on("exit", stop);
const base = `http://127.0.0.1:${port}`;
const req = async (method, path, body) => {
  const response = await fetch(base + path, { method, headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body) });
  return (await response.json()).value;
};
for (let i = 0; i < 100; i++) { try { if ((await fetch(`${base}/status`)).ok) break; } catch {} await new Promise((r) => setTimeout(r, 100)); }
const session = await req("POST", "/session", { capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: shell, args: ["--automation"] } } } });
const path = `/session/${session.sessionId}`;
for (let i = 0; i < 100 && !(await req("POST", `${path}/execute/sync`, { script: "return !!window.__KESTRANE_INTERNALS__", args: [] })); i++) await new Promise((r) => setTimeout(r, 100));
const measure = async (label, size, runs, raw, batch = size > 65536 ? 1 : 25) => {
  const median = await req("POST", `${path}/execute/async`, {
    script:
      "const [size, runs, raw, batch, done] = arguments; const bridge = window.__KESTRANE_INTERNALS__;" +
      "const data = Array.from({length: size}, (_, i) => i & 255); const bytes = new Uint8Array(data);" +
      "(async () => { const times = [];" +
      "  for (let i = 0; i < runs; i++) { const t = performance.now();" +
      "    for (let j = 0; j < batch; j++) await (raw ? bridge.invoke('bench.raw', bytes) : bridge.invoke('pos_printer_send', {host: '192.168.1.9', port: 9110, data})).catch(() => {});" +
      "    times.push((performance.now() - t) / batch); }" +
      "  times.sort((a, b) => a - b); return times[Math.floor(times.length / 2)]; })().then(done);",
    args: [size, runs, raw, batch],
  });
  console.log(`invoke round trip, ${label}: median ${median.toFixed(3)} ms per call (${runs} samples of ${batch})`);
};
await measure("1 KB JSON argument", 1024, 40, false);
await measure("1 MB JSON argument", 1024 * 1024, 15, false);
await measure("1 KB raw bytes", 1024, 40, true);
await measure("1 MB raw bytes", 1024 * 1024, 15, true);
await req("DELETE", path);
stop();
JS
DISPLAY=":$display" NO_AT_BRIDGE=1 XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
  timeout 300 node "$work/bench.mjs" "$shell"
