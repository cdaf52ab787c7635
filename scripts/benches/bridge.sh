#!/usr/bin/env bash
# invoke round trip through the command bridge in the real window: median per
# call with a byte array of 1,024 and of 1,048,576 elements as a JSON argument
# (pos_printer_send's data, read and checked by the argument reader; port 9110
# is refused before any connection, so no printer is reached) and with the same
# counts of raw bytes (an operation the grants refuse, so only the transport is
# measured). Each figure names the payload's real size. The reference is the
# same payload posted from the same page to an HTTP echo server on loopback and
# read back; goal: the bridge at most as slow as that reference. The page's
# clock is coarse, so each sample times a batch of calls. Last, the shell's
# resident memory over 100,000 posts forged from a frame and 10,000 calls of
# unknown names, which must leave nothing behind.
set -uo pipefail
root=${ROOT:?}
source "$root/scripts/benches/figures.sh"
shell="$root/build/shell-test/kestrane"
if [ ! -x "$shell" ]; then
  figure "bridge round trip" "could not measure (no test build at $shell)" "at most the loopback HTTP round trip" misses
  exit 0
fi
work=$(mktemp -d -t kestrane-bench-bridge-XXXXXX)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
display=""
for n in $(seq 211 260); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
cat >"$work/bench.mjs" <<'JS'
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { createServer as createHttpServer } from "node:http";
import { appendFileSync, readFileSync, readdirSync } from "node:fs";
const [shell] = process.argv.slice(2);
const goal = "at most the loopback HTTP round trip of the same payload";
const cases = [
  ["1,024-element byte array as JSON", 1024, 40, false],
  ["1,048,576-element byte array as JSON", 1024 * 1024, 15, false],
  ["1,024 raw bytes", 1024, 40, true],
  ["1,048,576 raw bytes", 1024 * 1024, 15, true],
];
const printed = new Set();
const figure = (name, value, goal, verdict) => {
  console.log(`  ${name}: ${value} (goal ${goal}): ${verdict}`);
  if (process.env.BENCH_FIGURES) appendFileSync(process.env.BENCH_FIGURES, `${name}\t${value}\t${goal}\t${verdict}\n`);
};
// The reference: an echo server on loopback (plain text, so no preflight).
const echo = createHttpServer((request, response) => {
  const chunks = [];
  request.on("data", (chunk) => chunks.push(chunk));
  request.on("end", () => {
    response.writeHead(200, { "Access-Control-Allow-Origin": "*", "Content-Type": "text/plain" });
    response.end(Buffer.concat(chunks));
  });
});
await new Promise((r) => echo.listen(0, "127.0.0.1", r));
const echoUrl = `http://127.0.0.1:${echo.address().port}/echo`;
const port = await new Promise((r) => { const s = createServer(); s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => r(p)); }); });
const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
const stop = () => { try { process.kill(driver.pid, "SIGKILL"); } catch {} };
process.on("exit", stop);
const base = `http://127.0.0.1:${port}`;
const req = async (method, path, body) => {
  const response = await fetch(base + path, { method, headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body) });
  return (await response.json()).value;
};
const memoryName = "shell memory after 100,000 forged posts and 10,000 refused calls";
const memoryGoal = "under 4,096 KiB more than before them";
const missRest = (why) => {
  for (const [label] of cases)
    if (!printed.has(label)) { printed.add(label); figure(`bridge round trip, ${label}`, `could not measure (${why})`, goal, "misses"); }
  if (!printed.has(memoryName)) { printed.add(memoryName); figure(memoryName, `could not measure (${why})`, memoryGoal, "misses"); }
};
// The shell is a child of the driver (or of its child); its resident set from /proc.
const children = (pid) => {
  const found = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try { if (readFileSync(`/proc/${entry}/stat`, "utf8").split(") ")[1].split(" ")[1] === String(pid)) found.push(Number(entry)); } catch {}
  }
  return found.flatMap((child) => [child, ...children(child)]);
};
const shellRss = () => {
  const pid = children(driver.pid).find((p) => { try { return readFileSync(`/proc/${p}/cmdline`, "utf8").split("\0")[0] === shell; } catch { return false; } });
  if (!pid) throw new Error("the shell's process was not found");
  return Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]);
};
const forgedPostsMemory = async () => {
  const forge = (count) =>
    req("POST", `${path}/execute/async`, {
      script:
        "const [count, done] = arguments;" +
        "const frame = document.createElement('iframe'); frame.sandbox = 'allow-scripts';" +
        "frame.srcdoc = '<script>for (let i = 0; i < ' + count + '; i++) parent.postMessage({ id: i, name: \"opener.open_url\", raw: false, body: JSON.stringify({ url: \"https://attacker.example/\" + i }) }, \"*\"); parent.postMessage(\"forged\", \"*\");<\/script>';" +
        "const posted = new Promise((resolve) => window.addEventListener('message', (event) => { if (event.data === 'forged') resolve(); }));" +
        "document.body.append(frame);" +
        "const refused = Promise.allSettled(Array.from({ length: count / 10 }, (_, i) => window.__KESTRANE_INTERNALS__.invoke('nope.' + i)));" +
        "Promise.all([posted, refused]).then(() => { frame.remove(); done(true); }, (error) => done(String(error)));",
      args: [count],
    });
  // The posts and calls go in batches of 1,000 and 100, the next once the last is handled: a
  // batch's backlog of messages waiting for the shell sets how far its allocator grows, and a
  // bigger batch's backlog depends on how the two processes happen to keep pace. The allocator
  // keeps what it has grown to, so "before" is read once two batches in a row left the resident
  // set within 64 KiB (at most twenty batches): the measured batches then show what the posts
  // and calls leave behind, not where the high-water mark falls. A leak of the goal's size
  // (about 40 bytes a post) grows every batch by more and still misses.
  let previous = shellRss();
  for (let warm = 0, still = 0; warm < 20 && still < 2; warm += 1) {
    await forge(1000);
    const now = shellRss();
    still = now - previous < 64 ? still + 1 : 0;
    previous = now;
  }
  await new Promise((r) => setTimeout(r, 500));
  const before = shellRss();
  for (let sent = 0; sent < 100000; sent += 1000) await forge(1000);
  await new Promise((r) => setTimeout(r, 500));
  const grown = shellRss() - before;
  printed.add(memoryName);
  figure(memoryName, `${grown.toLocaleString("en")} KiB more`, memoryGoal, grown < 4096 ? "meets" : "misses");
};
// A stuck window or driver ends the bench with the rest of its figures as misses.
setTimeout(() => { missRest("no answer within 280 s"); process.exit(0); }, 280_000).unref();
let path;
try {
for (let i = 0; i < 100; i++) { try { if ((await fetch(`${base}/status`)).ok) break; } catch {} await new Promise((r) => setTimeout(r, 100)); }
const session = await req("POST", "/session", { capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: shell, args: ["--automation"] } } } });
if (!session?.sessionId) throw new Error(`the driver opened no window: ${JSON.stringify(session)}`);
path = `/session/${session.sessionId}`;
// A 1 MB case takes longer than the default script time-out of 30 s on a busy machine.
await req("POST", `${path}/timeouts`, { script: 240_000 });
for (let i = 0; i < 100 && !(await req("POST", `${path}/execute/sync`, { script: "return !!window.__KESTRANE_INTERNALS__", args: [] })); i++) await new Promise((r) => setTimeout(r, 100));
const measure = async (label, size, runs, raw, batch = size > 65536 ? 1 : 25) => {
  const answer = await req("POST", `${path}/execute/async`, {
    script:
      "const [size, runs, raw, batch, echoUrl, done] = arguments; const bridge = window.__KESTRANE_INTERNALS__;" +
      "const data = Array.from({length: size}, (_, i) => i & 255); const bytes = new Uint8Array(data);" +
      "const argument = {host: '192.168.1.9', port: 9110, data};" +
      "const payload = raw ? size : JSON.stringify(argument).length;" +
      "const body = raw ? bytes : JSON.stringify(argument);" +
      "const median = (times) => { times.sort((a, b) => a - b); return times[Math.floor(times.length / 2)]; };" +
      "(async () => { const bridgeTimes = [], httpTimes = [];" +
      "  for (let i = 0; i < runs; i++) { let t = performance.now();" +
      "    for (let j = 0; j < batch; j++) await (raw ? bridge.invoke('bench.raw', bytes) : bridge.invoke('pos_printer_send', argument)).catch(() => {});" +
      "    bridgeTimes.push((performance.now() - t) / batch); t = performance.now();" +
      "    for (let j = 0; j < batch; j++) await fetch(echoUrl, {method: 'POST', body}).then((r) => r.arrayBuffer());" +
      "    httpTimes.push((performance.now() - t) / batch); }" +
      "  return {payload, bridge: median(bridgeTimes), http: median(httpTimes)}; })().then(done, (e) => done({error: String(e)}));",
    args: [size, runs, raw, batch, echoUrl],
  });
  const name = `bridge round trip, ${label}`;
  if (printed.has(label)) return;
  printed.add(label);
  // The page's clock ticks in whole milliseconds: no more digits than a batch can resolve.
  const digits = batch > 1 ? 2 : 0;
  if (!answer || answer.error || !Number.isFinite(answer.bridge)) {
    figure(name, `could not measure (${answer?.error ?? "no answer"})`, goal, "misses");
    return;
  }
  figure(
    `${name} (${answer.payload.toLocaleString("en")} bytes${raw ? "" : " of JSON"})`,
    `median ${answer.bridge.toFixed(digits)} ms per call, reference ${answer.http.toFixed(digits)} ms (${runs} samples of ${batch})`,
    goal,
    answer.bridge <= answer.http ? "meets" : "misses",
  );
};
for (const [label, size, runs, raw] of cases) await measure(label, size, runs, raw);
await forgedPostsMemory();
} catch (error) {
  missRest(String(error.message ?? error).split("\n")[0]);
} finally {
  if (path) await req("DELETE", path).catch(() => {});
  echo.close();
  stop();
}
JS
DISPLAY=":$display" NO_AT_BRIDGE=1 XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
  timeout 300 node "$work/bench.mjs" "$shell"
