// What the window suites share: the processes a suite starts (each stopped by
// its id, with everything it started in turn), waiting for a condition, a
// small WebDriver client for WebKitWebDriver, page calls through the command
// bridge, and the JUnit report.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";

const started = new Set();

export function track(child) {
  started.add(child);
  child.on("exit", () => started.delete(child));
  return child;
}

export function descendants(pid) {
  const children = [];
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      const text = readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").trim();
      if (text) children.push(...text.split(/\s+/).map(Number));
    }
  } catch {}
  return children.flatMap((child) => [...descendants(child), child]);
}

export function kill(pid) {
  for (const id of [...descendants(pid), pid]) {
    try {
      process.kill(id, "SIGKILL");
    } catch {}
  }
}

export function stopAll() {
  for (const child of started) kill(child.pid);
  started.clear();
}

export function alive(pid) {
  try {
    return !/^State:\s+Z/m.test(readFileSync(`/proc/${pid}/status`, "utf8"));
  } catch {
    return false;
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

export async function waitFor(what, check, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    try {
      const value = await check();
      if (value) return value;
    } catch (error) {
      last = error;
    }
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ""}`);
}

export class Driver {
  // Starts WebKitWebDriver and a session that starts the shell binary with
  // the automation switch (and any further arguments).
  static async start(shell, { args = [] } = {}) {
    const port = await freePort();
    const child = track(spawn("WebKitWebDriver", [`--port=${port}`], { stdio: ["ignore", "ignore", "inherit"] }));
    const d = new Driver(child, `http://127.0.0.1:${port}`);
    await waitFor("WebKitWebDriver", async () => (await fetch(`${d.base}/status`)).ok);
    const value = await d.request("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: shell, args: ["--automation", ...args] } } },
    });
    d.session = `/session/${value.sessionId}`;
    return d;
  }
  constructor(child, base) {
    this.child = child;
    this.base = base;
  }
  async request(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }
  // The shell's own process: the driver's child that runs the given binary.
  shellPid(shell) {
    return descendants(this.child.pid).find((pid) => {
      try {
        return readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0")[0] === shell;
      } catch {
        return false;
      }
    });
  }
  navigate(url) {
    return this.request("POST", `${this.session}/url`, { url });
  }
  execute(script, args = []) {
    return this.request("POST", `${this.session}/execute/sync`, { script, args });
  }
  executeAsync(script, args = []) {
    return this.request("POST", `${this.session}/execute/async`, { script, args });
  }
  windowHandles() {
    return this.request("GET", `${this.session}/window/handles`);
  }
  currentWindow() {
    return this.request("GET", `${this.session}/window`);
  }
  switchTo(handle) {
    return this.request("POST", `${this.session}/window`, { handle });
  }
  async stop() {
    await this.request("DELETE", this.session).catch(() => {});
    kill(this.child.pid);
  }
}

// Calls invoke in the current page; answers {value} or {error} (the rejection as given).
export function invoke(d, name, args) {
  return d.executeAsync(
    "const [name, args, done] = arguments;" +
      "window.__KESTRANE_INTERNALS__.invoke(name, args === null ? undefined : args)" +
      "  .then(value => done({value: value instanceof Uint8Array ? {bytes: Array.from(value)} : value === undefined ? null : value}))" +
      "  .catch(error => done({error}));",
    [name, args ?? null],
  );
}

export async function ready(d) {
  await waitFor("the bridge in the page", () =>
    d.execute("return !!window.__KESTRANE_INTERNALS__ && document.readyState === 'complete';"),
  );
}

const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// results: [{name, time (ms), failure?}]
export function writeJunit(path, suite, results) {
  const failures = results.filter((r) => r.failure).length;
  writeFileSync(
    path,
    `<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="${suite}" tests="${results.length}" failures="${failures}">\n` +
      results
        .map(
          (r) =>
            `  <testcase classname="${suite}" name="${escape(r.name)}" time="${r.time / 1000}">` +
            (r.failure ? `<failure message="${escape(r.failure.split("\n")[0])}">${escape(r.failure)}</failure>` : "") +
            "</testcase>",
        )
        .join("\n") +
      "\n</testsuite></testsuites>\n",
  );
  return failures;
}
