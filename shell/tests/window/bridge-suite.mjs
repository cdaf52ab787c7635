// The command bridge in the real window: the per-run key, names, grants,
// scopes and the operations the client calls. Started by
// scripts/suites/45-shell-bridge.sh inside Xvfb with a window manager; every
// process it starts is stopped by its id, also on failure.
//
//   node bridge-suite.mjs <shell-binary> <junit-output>
import { spawn, execFileSync } from "node:child_process";
import { createServer as createHttpServer } from "node:http";
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";

import { Driver, afterUserPress, invoke, invokePressed, ready, runCase, stopAll, stopAllOnExit, track, waitFor, writeJunit } from "./webdriver.mjs";

const [shell, junitPath] = process.argv.slice(2);
const opened = process.env.KESTRANE_OPENED;
const results = [];
const servers = [];

stopAllOnExit(() => {
  for (const server of servers) server.close();
});

const test = (name, body) => runCase(results, name, body);


function listen(host, port, handler) {
  return new Promise((resolve, reject) => {
    const server = createHttpServer(handler);
    server.on("error", reject);
    server.listen(port, host, () => {
      servers.push(server);
      resolve(server);
    });
  });
}

// ---- servers -------------------------------------------------------------

const elsewhereHits = [];
await listen("127.0.0.2", 9001, (request, response) => {
  elsewhereHits.push(request.url);
  response.end("elsewhere");
});
const localHits = [];
await listen("127.0.0.1", 9000, (request, response) => {
  localHits.push(`${request.method} ${request.url} ${request.headers["x-injected"] ?? ""}`);
  if (request.url === "/away") {
    response.writeHead(302, { Location: "http://127.0.0.2:9001/secret" });
    response.end();
  } else if (request.url === "/hop") {
    response.writeHead(307, { Location: "/echo" });
    response.end();
  } else if (request.url === "/attack") {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(attackPage("other-origin"));
  } else if (request.url === "/page") {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end("<!doctype html><title>outside</title><p>outside</p>");
  } else {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", () => {
      response.writeHead(200, { "Content-Type": "text/plain", "X-Seen": request.headers["x-test"] ?? "" });
      response.end(`${request.method} ${request.url} ${body}`);
    });
  }
});

// ---- the key and the names ---------------------------------------------

// A key the suite knows (a switch of the test build), so the frames below
// can hold the right one.
const KEY = "5eed".repeat(16);

// What a frame inside an application page tries with the right key: the
// message handler in its own frame, a call posted to the parent as the page
// runtime would send it, a port of its own offered as the bridge's, and the
// parent's runtime itself. It reports to the parent what got an answer.
const attackScript = (name) => `
  const KEY = ${JSON.stringify(KEY)};
  const frame = (cmd, args) => JSON.stringify({ key: KEY, cmd, body: "json" }) + "\\n" + JSON.stringify(args);
  const deadline = () => new Promise((resolve) => setTimeout(() => resolve("no answer"), 1500));
  const report = { name: ${JSON.stringify(name)}, handler: false, answers: [], parentRuntime: "" };
  const attempts = [];
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kestrane;
  if (handler) {
    report.handler = true;
    for (const [cmd, args] of [["opener.open_url", { url: "https://attacker.example/handler-${name}" }], ["clipboard.read_text", {}]]) {
      attempts.push(Promise.race([handler.postMessage(frame(cmd, args)).then((v) => "answered " + JSON.stringify(v), (e) => "rejected " + e), deadline()]));
    }
  }
  const call = { id: 1, name: "opener.open_url", raw: false, body: JSON.stringify({ url: "https://attacker.example/posted-${name}" }) };
  try { parent.postMessage(call, "*"); } catch (error) {}
  const offered = new MessageChannel();
  attempts.push(Promise.race([new Promise((resolve) => { offered.port1.onmessage = () => resolve("answered on our port"); }), deadline()]));
  try { parent.postMessage({ kestrane: "bridge-port" }, "*", [offered.port2]); } catch (error) {}
  try {
    parent.__KESTRANE_INTERNALS__.invoke("opener.open_url", { url: "https://attacker.example/direct-${name}" });
    report.parentRuntime = "reached";
  } catch (error) {
    report.parentRuntime = "blocked";
  }
  Promise.all(attempts).then((answers) => { report.answers = answers; parent.postMessage({ report }, "*"); });
`;
const attackPage = (name) => `<!doctype html><title>frame</title><script>${attackScript(name)}</script>`;

async function session(options = {}) {
  const driver = await Driver.start(shell, { args: [`--bridge-key=${KEY}`], ...options });
  await ready(driver);
  return driver;
}

// ---- who may call ----------------------------------------------------------

await test("frames inside an application page get no answer and cause nothing, even with the key", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const xclip = track(spawn("xclip", ["-selection", "clipboard", "-i"], { stdio: ["pipe", "ignore", "ignore"] }));
  xclip.stdin.end("clipboard secret");
  const reports = await d.executeAsync(
    "const [pages, done] = arguments; const reports = [];" +
      "window.addEventListener('message', (event) => { if (event.data && event.data.report) { reports.push(event.data.report); if (reports.length === 3) done(reports); } });" +
      "const other = document.createElement('iframe'); other.src = 'http://127.0.0.1:9000/attack'; document.body.append(other);" +
      "const data = document.createElement('iframe'); data.src = 'data:text/html;base64,' + btoa(pages.data); document.body.append(data);" +
      "const sandboxed = document.createElement('iframe'); sandboxed.sandbox = 'allow-scripts'; sandboxed.srcdoc = pages.srcdoc; document.body.append(sandboxed);" +
      "setTimeout(() => done(reports), 8000);",
    [{ data: attackPage("data"), srcdoc: attackPage("srcdoc") }],
  );
  assert.deepEqual(reports.map((r) => r.name).sort(), ["data", "other-origin", "srcdoc"]);
  for (const report of reports) {
    assert.deepEqual(report, { name: report.name, handler: false, answers: ["no answer"], parentRuntime: "blocked" });
  }
  await sleep(1000); // nothing arrives late
  assert.equal(readFileSync(opened, "utf8"), "");
  // The page itself still calls, and the clipboard is read only for it.
  await waitFor("the clipboard", async () => (await invokePressed(d, "clipboard.read_text")).value === "clipboard secret");
  assert.equal(
    await d.execute("return typeof (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kestrane);"),
    "undefined",
  );
});

// A page's way out of the window: setting `location`, a link followed in the
// window, a form, a redirect. Only the app's own origin loads; a web address
// the user pressed goes to the system's handler instead, one set by script
// goes nowhere.
async function pressLink(d, href, target = "") {
  await d.execute(
    "const [href, target] = arguments; document.getElementById('leaves')?.remove();" +
      "const a = document.createElement('a'); a.id = 'leaves'; a.href = href;" +
      "a.target = target; a.textContent = 'leave';" +
      "a.style.cssText = 'position:fixed;top:0;left:0;z-index:2147483647;width:200px;height:60px;display:block';" +
      "document.body.append(a); return null;",
    [href, target],
  );
  const found = await d.request("POST", `${d.session}/element`, { using: "css selector", value: "#leaves" });
  await d.request("POST", `${d.session}/element/${Object.values(found)[0]}/click`, {});
}

await test("only the app's own origin loads in the window: script goes nowhere, a pressed web link goes to the handler", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const stays = async (what) => {
    await sleep(1000);
    const place = await d.execute("return location.origin + '|' + typeof window.__KESTRANE_INTERNALS__;");
    assert.equal(place, "app://localhost|object", `${what} left the window`);
  };
  await d.execute("location.href = 'http://127.0.0.1:9000/page'; return null;");
  await stays("location set by script");
  await d.execute("location.href = 'data:text/html,<p>data</p>'; return null;");
  await stays("a data address");
  await d.execute(
    "const f = document.createElement('form'); f.method = 'post'; f.action = 'http://127.0.0.1:9000/page';" +
      "document.body.append(f); f.submit(); return null;",
  );
  await stays("a form sent by script");
  await pressLink(d, "http://127.0.0.1:9000/page");
  await stays("a pressed web link");
  await pressLink(d, "mailto:office@example.com");
  await stays("a pressed mail link");
  const lines = await waitFor("the pressed links at the handler", () => {
    const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
    return got.length >= 2 ? got : null;
  });
  assert.deepEqual([...lines].sort(), ["http://127.0.0.1:9000/page", "mailto:office@example.com"]);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
});

// Calls that go nowhere (posts from a frame) or are refused cause nothing:
// after 100,000 of them no link was opened and the page still calls. The
// shell's memory over such a run is a figure of `make bench`.
await test("100,000 forged posts and 10,000 refused calls open nothing and leave the bridge answering", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const forge = (count) =>
    d.executeAsync(
      "const [count, done] = arguments;" +
        "const frame = document.createElement('iframe'); frame.sandbox = 'allow-scripts';" +
        "frame.srcdoc = '<script>for (let i = 0; i < ' + count + '; i++) parent.postMessage({ id: i, name: \"opener.open_url\", raw: false, body: JSON.stringify({ url: \"https://attacker.example/\" + i }) }, \"*\"); parent.postMessage(\"forged\", \"*\");<\/script>';" +
        "const posted = new Promise((resolve) => window.addEventListener('message', (event) => { if (event.data === 'forged') resolve(); }));" +
        "document.body.append(frame);" +
        "const refused = Promise.allSettled(Array.from({ length: count / 10 }, (_, i) => window.__KESTRANE_INTERNALS__.invoke('nope.' + i)));" +
        "Promise.all([posted, refused]).then(([, settled]) => done(settled.filter((s) => s.status === 'rejected').length), (error) => done(String(error)));",
      [count],
    );
  const started = Date.now();
  for (let sent = 0; sent < 100000; sent += 10000) assert.equal(await forge(10000), 1000, "every unknown name is refused");
  console.log(`100,000 forged posts and 10,000 refused calls took ${Date.now() - started} ms`);
  await sleep(1000); // nothing arrives late
  assert.equal(readFileSync(opened, "utf8"), "");
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
});

await test("unknown names are rejected with the exact text", async () => {
  const d = await session();
  for (const name of ["pos_printer_sendx", "POS_PRINTER_SEND", "pos_printer_sen", "pos_printer_identifz"]) {
    assert.deepEqual(await invoke(d, name, {}), { error: `Command ${name} not found` });
  }
  assert.deepEqual(await invoke(d, "pos_printer_send", { host: "192.168.1.9", port: 70000, data: [] }), {
    error: "invalid args `port` for command `pos_printer_send`: expected an integer from 0 to 65535, found 70000",
  });
  assert.deepEqual(await invoke(d, "pos_printer_send", { host: "printer.local", port: 9100, data: [] }), {
    error: '"printer.local" is not a printer address on this network.',
  });
});

await test("the page sees the shell's flag and internals, and app information answers", async () => {
  const d = await session();
  const seen = await d.execute(
    "return {flag: window.__KESTRANE_SHELL__, label: window.__KESTRANE_INTERNALS__.windowLabel, frozen: Object.isFrozen(window.__KESTRANE_INTERNALS__), key: JSON.stringify(Object.keys(window.__KESTRANE_INTERNALS__))};",
  );
  assert.equal(seen.flag, true);
  assert.equal(seen.label, "main");
  assert.equal(seen.frozen, true);
  assert.doesNotMatch(seen.key, /[0-9a-f]{64}/);
  assert.deepEqual(await invoke(d, "app.name"), { value: "Kestrane" });
  assert.deepEqual(await invoke(d, "app.identifier"), { value: "com.kestrane.app" });
  // The updater answers (its network work is tested against a local server in the updater suite).
  assert.deepEqual(await invoke(d, "updater.download_and_install", { handle: 99, onEvent: 1 }), {
    error: "The resource 99 does not exist.",
  });
  assert.deepEqual(await invoke(d, "updater.release", { handle: 1 }), {
    error: "The operation `updater.release` is not allowed.",
  });
});

// ---- grants --------------------------------------------------------------

await test("a window labelled other than main or till gets no plugin operation", async () => {
  const d = await session();
  const created = await d.request("POST", `${d.session}/window/new`, { type: "window" });
  await d.request("POST", `${d.session}/window`, { handle: created.handle });
  await ready(d);
  assert.equal(await d.execute("return window.__KESTRANE_INTERNALS__.windowLabel;"), "automation");
  assert.deepEqual(await invoke(d, "app.version"), {
    error: "The operation `app.version` is not allowed in the window `automation`.",
  });
  assert.deepEqual(await invoke(d, "window.minimize"), {
    error: "The operation `window.minimize` is not allowed in the window `automation`.",
  });
});

await test("clipboard writes and window resizes are refused; clipboard reads what xclip put there", async () => {
  const d = await session();
  assert.deepEqual(await invoke(d, "clipboard.write_text", { text: "x" }), {
    error: "The operation `clipboard.write_text` is not allowed.",
  });
  for (const operation of ["set_size", "set_position", "set_title", "set_fullscreen"]) {
    assert.deepEqual(await invoke(d, `window.${operation}`, {}), {
      error: `The operation \`window.${operation}\` is not allowed.`,
    });
  }
  const text = `pasted ${Date.now()} ünï`;
  const xclip = track(spawn("xclip", ["-selection", "clipboard", "-i"], { stdio: ["pipe", "ignore", "ignore"] }));
  xclip.stdin.end(text);
  await waitFor("the clipboard", async () => (await invokePressed(d, "clipboard.read_text")).value === text);
});

await test("a page script cannot read the clipboard or open an address unprompted; each real press lets one call through", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const text = `unprompted ${Date.now()}`;
  const xclip = track(spawn("xclip", ["-selection", "clipboard", "-i"], { stdio: ["pipe", "ignore", "ignore"] }));
  xclip.stdin.end(text);
  const refused = (name) => ({ error: `\`${name}\` runs only right after a press of a key or a mouse button.` });
  assert.deepEqual(await invoke(d, "clipboard.read_text"), refused("clipboard.read_text"));
  assert.deepEqual(await invoke(d, "opener.open_url", { url: "https://www.kestrane.com/unprompted" }), refused("opener.open_url"));
  // A key press lets one read through, and the press is then used up.
  await waitFor("the clipboard after a press", async () => (await invokePressed(d, "clipboard.read_text")).value === text);
  assert.deepEqual(await invoke(d, "clipboard.read_text"), refused("clipboard.read_text"));
  // The next press opens one address, and no more.
  assert.deepEqual(await invokePressed(d, "opener.open_url", { url: "https://www.kestrane.com/pressed" }), { value: null });
  assert.deepEqual(await invoke(d, "opener.open_url", { url: "https://www.kestrane.com/again" }), refused("opener.open_url"));
  const lines = await waitFor("the recorded link", () => {
    const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
    return got.length > 0 ? got : null;
  });
  await sleep(500); // nothing else arrives late
  assert.deepEqual(readFileSync(opened, "utf8").split("\n").filter(Boolean), ["https://www.kestrane.com/pressed"]);
  assert.deepEqual(lines, ["https://www.kestrane.com/pressed"]);
});

// ---- the link opener -----------------------------------------------------

await test("open_url hands web, mail and telephone addresses to the desktop's handler; text-message and file: are refused", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const addresses = ["https://www.kestrane.com/help", "mailto:office@example.com", "tel:+491701234567"];
  const pressedOpen = (url) => invokePressed(d, "opener.open_url", { url });
  for (const url of addresses) assert.deepEqual(await pressedOpen(url), { value: null });
  for (const url of ["sms:+31612345678", "file:///etc/passwd", "javascript:alert(1)"])
    assert.match((await pressedOpen(url)).error, /outside the allowed addresses/);
  const lines = await waitFor("the recorded links", () => {
    const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
    return got.length >= addresses.length ? got : null;
  });
  assert.deepEqual([...lines].sort(), [...addresses].sort());
});

await test("a Ctrl-click on a link goes to the handler, a plain click stays in the web view", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const outcome = await afterUserPress(
    d,
    "const a = document.createElement('a'); a.href = 'https://example.com/ctrl'; a.textContent = 'x'; document.body.append(a);" +
      "const ctrl = new MouseEvent('click', {bubbles: true, cancelable: true, button: 0, ctrlKey: true}); a.dispatchEvent(ctrl);" +
      "const b = document.createElement('a'); b.href = 'javascript:void 0'; b.target = '_blank'; document.body.append(b);" +
      "const js = new MouseEvent('click', {bubbles: true, cancelable: true, button: 0}); b.dispatchEvent(js);" +
      "return [ctrl.defaultPrevented, js.defaultPrevented];",
  );
  assert.deepEqual(outcome, { value: [true, false] });
  await waitFor("the recorded link", () => readFileSync(opened, "utf8").includes("https://example.com/ctrl"));
});

await test("only primary clicks on new-window or Ctrl/Shift links of web, mail and telephone addresses are taken over", async () => {
  writeFileSync(opened, "");
  const d = await session();
  // [address, target, event options, taken over]; the page's own late listener
  // records whether the shell took the click and then keeps the view where it is.
  const cases = [
    ["https://example.com/shift", "", { shiftKey: true }, true],
    ["https://example.com/blank", "_blank", {}, true],
    ["mailto:office@example.com", "_blank", {}, true],
    ["tel:+491701234567", "", { ctrlKey: true }, true],
    ["https://example.com/plain", "", {}, false],
    ["https://example.com/right", "_blank", { button: 2 }, false],
    ["https://example.com/meta", "_blank", { metaKey: true }, false],
    ["https://example.com/alt", "", { ctrlKey: true, altKey: true }, false],
    ["blob:app://localhost/0b7e", "_blank", {}, false],
    ["javascript:void 0", "", { ctrlKey: true }, false],
  ];
  await d.execute("window.__seen = null; window.addEventListener('click', (e) => { window.__seen = e.defaultPrevented; e.preventDefault(); });");
  // Each click comes right after a press of the user, as a real one would.
  const taken = [];
  for (const [href, target, options] of cases) {
    const { value } = await afterUserPress(
      d,
      "const [href, target, options] = arguments;" +
        "const a = document.createElement('a'); a.href = href; a.target = target;" +
        "const inner = document.createElement('span'); inner.textContent = 'x'; a.append(inner); document.body.append(a);" +
        "window.__seen = null; inner.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, composed: true, button: 0, ...options}));" +
        "a.remove(); return window.__seen;",
      [href, target, options],
    );
    taken.push(value);
  }
  assert.deepEqual(
    taken,
    cases.map(([, , , expected]) => expected),
  );
  // A click the page had already prevented is never taken over.
  await d.execute(
    "const a = document.createElement('a'); a.href = 'https://example.com/prevented'; a.target = '_blank';" +
      "a.addEventListener('click', (e) => e.preventDefault()); document.body.append(a);" +
      "a.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, button: 0})); a.remove();",
  );
  const expected = cases.filter(([, , , take]) => take).map(([href]) => href);
  const recorded = () => readFileSync(opened, "utf8").split("\n").filter(Boolean);
  await waitFor("the recorded links", () => recorded().length >= expected.length);
  await sleep(500); // nothing else arrives late
  assert.deepEqual(recorded().sort(), [...expected].sort());
});

// ---- the keyring -----------------------------------------------------------

// Files under a folder whose bytes hold the text. The web view's processes may still be closing
// their stores (a database's shared-memory file goes away as the last one closes): a file gone
// between the listing and the read holds nothing any more.
function filesHolding(folder, text) {
  const bytes = (path) => {
    try {
      return readFileSync(path);
    } catch (error) {
      if (error.code === "ENOENT") return Buffer.alloc(0);
      throw error;
    }
  };
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name))
    .filter((path) => bytes(path).includes(text));
}

await test("the refresh token is kept in the keyring, in no file in the clear, and the next start reads it back", async () => {
  const token = `refresh-${Date.now()}-kept`;
  let d = await session();
  assert.deepEqual(await invoke(d, "session_refresh_token_read"), { value: null });
  assert.deepEqual(await invoke(d, "session_refresh_token_write", { token }), { value: null });
  await d.stop();
  const home = process.env.XDG_DATA_HOME;
  assert.ok(readdirSync(join(home, "keyrings")).some((name) => name.endsWith(".keyring")), "no keyring file");
  for (const folder of [home, process.env.XDG_CONFIG_HOME, process.env.XDG_CACHE_HOME])
    assert.deepEqual(filesHolding(folder, token), [], `the token in the clear under ${folder}`);
  for (const folder of [home, process.env.XDG_CACHE_HOME]) {
    const mode = statSync(join(folder, "com.kestrane.app")).mode & 0o777;
    assert.equal(mode, 0o700, `the profile under ${folder} is open to others (${mode.toString(8)})`);
  }
  d = await session();
  assert.deepEqual(await invoke(d, "session_refresh_token_read"), { value: token });
  assert.deepEqual(await invoke(d, "session_refresh_token_write", { token: "" }), { value: null });
  assert.deepEqual(await invoke(d, "session_refresh_token_read"), { value: null });
});

// ---- the HTTP client -----------------------------------------------------

const fetchThrough =
  "const [url, options, done] = arguments; const bridge = window.__KESTRANE_INTERNALS__;" +
  "(async () => { const rid = await bridge.invoke('http.fetch', {url, ...options});" +
  "  const head = await bridge.invoke('http.fetch_send', {rid}); const chunks = [];" +
  "  for (;;) { const chunk = await bridge.invoke('http.fetch_read_body', {rid: head.rid}); if (!chunk.length) break; chunks.push(...chunk); }" +
  "  return {status: head.status, url: head.url, seen: Object.fromEntries(head.headers)['X-Seen'], body: new TextDecoder().decode(new Uint8Array(chunks))}; })()" +
  ".then(done, error => done({error}));";

await test("the HTTP client reaches 127.0.0.1:9000 and localhost, and nothing else", async () => {
  const d = await session();
  const plain = await d.executeAsync(fetchThrough, ["http://127.0.0.1:9000/hello", { method: "POST", headers: [["X-Test", "yes"]], body: [104, 105] }]);
  assert.deepEqual(plain, { status: 200, url: "http://127.0.0.1:9000/hello", seen: "yes", body: "POST /hello hi" });
  const named = await d.executeAsync(fetchThrough, ["http://localhost:9000/named", {}]);
  assert.equal(named.body, "GET /named ");
  const hopped = await d.executeAsync(fetchThrough, ["http://127.0.0.1:9000/hop", {}]);
  assert.deepEqual([hopped.status, hopped.url, hopped.body], [200, "http://127.0.0.1:9000/echo", "GET /echo "]);

  for (const url of ["http://127.0.0.2:9001/", "https://127.0.0.1:9000/", "http://localhost:9000@127.0.0.2:9001/"]) {
    const refused = await d.executeAsync(fetchThrough, [url, {}]);
    assert.match(refused.error, /outside the allowed addresses/, url);
  }
  // A method is an HTTP token: line breaks in it never reach the server.
  const injected = await d.executeAsync(fetchThrough, ["http://127.0.0.1:9000/split", { method: "GET /x HTTP/1.1\r\nX-Injected: 1" }]);
  assert.match(injected.error, /^invalid args `method` for command `http.fetch`: expected an HTTP method/);
  assert.ok(!localHits.some((hit) => hit.includes("/split") || hit.includes("/x") || !hit.endsWith(" ")), localHits.join("\n"));
  const redirected = await d.executeAsync(fetchThrough, ["http://127.0.0.1:9000/away", {}]);
  assert.match(redirected.error, /^Redirected to a refused address/);
  assert.deepEqual(elsewhereHits, []);
});

await test("two concurrent calls are both answered", async () => {
  const d = await session();
  const both = await d.executeAsync(
    "const done = arguments[0]; const bridge = window.__KESTRANE_INTERNALS__;" +
      "Promise.allSettled([bridge.invoke('pos_printer_send', {host: '192.168.1.9', port: 9110, data: []}), bridge.invoke('app.version'), bridge.invoke('pos_printer_identify', {host: '8.8.4.4', port: 9100}), bridge.invoke('window.is_maximized')])" +
      ".then(r => done(r.map(x => x.status === 'fulfilled' ? x.value : x.reason)));",
  );
  assert.deepEqual(both, [
    "Port 9110 is not a printer port (9100\u20139109).",
    "1.4.0",
    "8.8.4.4 is not on the shop's own network.",
    false,
  ]);
});

// ---- events and the real window -----------------------------------------

// GTK also names its hidden client-leader window; the managed one has WM_STATE.
function windowId() {
  const ids = execFileSync("xdotool", ["search", "--name", "^Kestrane$"], { encoding: "utf8" }).trim().split("\n");
  const id = ids.find((candidate) => /window state:/.test(netState(candidate)));
  assert.ok(id, `no managed window among ${ids.join(", ")}`);
  return id;
}
function netState(id) {
  return execFileSync("xprop", ["-id", id, "_NET_WM_STATE", "WM_STATE"], { encoding: "utf8" });
}

await test("events reach listening pages, and a resize is announced", async () => {
  const d = await session();
  const heard = await d.executeAsync(
    "const done = arguments[0]; const bridge = window.__KESTRANE_INTERNALS__; const got = [];" +
      "(async () => { const stop = await bridge.listen('note', e => got.push(e.payload));" +
      "  await bridge.listen('window://resized', e => got.push('resized'));" +
      "  await bridge.emit('note', {n: 1}); await new Promise(r => setTimeout(r, 200));" +
      "  await stop(); await bridge.emit('note', {n: 2});" +
      "  await bridge.invoke('window.toggle_maximize'); await new Promise(r => setTimeout(r, 1000));" +
      "  return got; })().then(done, e => done({error: String(e)}));",
  );
  assert.deepEqual(heard[0], { n: 1 });
  assert.ok(!heard.some((entry) => entry?.n === 2), JSON.stringify(heard));
  assert.ok(heard.includes("resized"), JSON.stringify(heard));
});

await test("minimize, maximize and close change the real window", async () => {
  const d = await session();
  const id = await waitFor("the managed window", () => windowId());
  assert.deepEqual(await invoke(d, "window.toggle_maximize"), { value: null });
  await waitFor("the maximized state", () => /_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)));
  assert.deepEqual(await invoke(d, "window.is_maximized"), { value: true });
  assert.deepEqual(await invoke(d, "window.toggle_maximize"), { value: null });
  await waitFor("the restored state", () => !/_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)));

  assert.deepEqual(await invoke(d, "window.minimize"), { value: null });
  await waitFor("the minimized state", () => /Iconic|_NET_WM_STATE_HIDDEN/.test(netState(id)));
  assert.deepEqual(await invoke(d, "window.unminimize"), { value: null });
  await waitFor("the window back", () => /Normal/.test(netState(id)));

  await d.executeAsync("const done = arguments[0]; window.__KESTRANE_INTERNALS__.invoke('window.close'); setTimeout(done, 100);").catch(() => {});
  await waitFor("the window gone", () => {
    try {
      execFileSync("xprop", ["-id", id, "WM_STATE"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
      return false;
    } catch {
      return true;
    }
  });
});

stopAll();
for (const server of servers) server.close();
const failures = writeJunit(junitPath, "shell-bridge", results);
process.exit(failures === 0 ? 0 : 1);
