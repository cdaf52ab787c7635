// What the window suites share: the processes a suite starts (each stopped by
// its id, with everything it started in turn), waiting for a condition, a
// small WebDriver client for WebKitWebDriver, page calls through the command
// bridge, a fresh profile, the test runner and the JUnit report.
import { execFileSync, spawn } from "node:child_process";
import { createServer } from "node:net";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const started = new Set();

// `child.exited` resolves with the exit code once the process has ended.
export function track(child) {
  started.add(child);
  child.exited = new Promise((resolve) => child.on("exit", (code) => resolve(code)));
  child.on("exit", () => started.delete(child));
  return child;
}

// The processes a process started (WebKitWebDriver starts the shell, the
// shell its web and network processes), children first.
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

// Kills every tracked process; the promise resolves once all have ended, so a
// next test never meets a dying one.
export function stopAll() {
  const children = [...started];
  started.clear();
  for (const child of children) kill(child.pid);
  return Promise.all(children.map((child) => (child.exitCode !== null || child.signalCode !== null ? null : child.exited)));
}

// Stops every tracked process when the suite ends, however it ends; `also`
// releases what else the suite holds.
export function stopAllOnExit(also = () => {}) {
  process.on("exit", () => {
    stopAll();
    also();
  });
  for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(1));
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

// Waits until `check` answers something true. The default limit holds on a loaded 2-core
// machine (a window's start under Xvfb took more than 15 s beside other suites); giving up,
// it says what the check saw last: its error or its answer.
export async function waitFor(what, check, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  let seen;
  while (Date.now() < deadline) {
    try {
      const value = await check();
      if (value) return value;
      seen = value;
      last = undefined;
    } catch (error) {
      last = error;
    }
    await sleep(100);
  }
  const saw = last ? `: ${last.message}` : `; the last check answered ${JSON.stringify(seen) ?? String(seen)}`;
  throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}${saw}`);
}

// A profile of its own: XDG data, cache and config folders under a new
// temporary folder (`root`, for the caller to remove).
export function freshProfile(prefix) {
  const root = mkdtempSync(join(tmpdir(), prefix));
  return {
    root,
    env: {
      XDG_DATA_HOME: join(root, "data"),
      XDG_CACHE_HOME: join(root, "cache"),
      XDG_CONFIG_HOME: join(root, "config"),
      XDG_STATE_HOME: join(root, "state"),
    },
  };
}

// Our own lines on the error stream; GLib and WebKit warnings are theirs.
export function shellErrorLines(stderr) {
  return stderr.split("\n").filter((line) => line !== "" && !/^\(.*:\d+\): |^\*\* |^dbus-daemon/.test(line));
}

const drivers = new Set();

// Ends every open WebDriver session (so each browser closes its profile
// cleanly), then stops every tracked process and waits until all have ended.
export async function stopSessionsAndProcesses() {
  for (const driver of [...drivers]) await driver.stop();
  await stopAll();
}

export class Driver {
  // Starts WebKitWebDriver (with `env` added to this process's environment)
  // and a session that starts the shell binary with the automation switch
  // (and any further arguments).
  static async start(shell, { args = [], env = {} } = {}) {
    const port = await freePort();
    const child = track(
      spawn("WebKitWebDriver", [`--port=${port}`], {
        env: { ...process.env, ...env },
        stdio: ["ignore", "ignore", "inherit"],
      }),
    );
    const d = new Driver(child, `http://127.0.0.1:${port}`);
    drivers.add(d);
    await waitFor("WebKitWebDriver", async () => (await fetch(`${d.base}/status`)).ok);
    // A shell that cannot start leaves the session request unanswered.
    const value = await d.request(
      "POST",
      "/session",
      { capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: shell, args: ["--automation", ...args] } } } },
      60000,
    );
    d.session = `/session/${value.sessionId}`;
    return d;
  }
  // WebKitWebDriver attached to a program already running with its inspector
  // server on 127.0.0.1:<inspector>; a new driver can attach again after the
  // program has replaced itself. `scriptTimeoutMs` lets long scripts run.
  static async attach(inspector, { scriptTimeoutMs } = {}) {
    const port = await freePort();
    const child = track(
      spawn("WebKitWebDriver", [`--port=${port}`, `--target=127.0.0.1:${inspector}`], {
        stdio: ["ignore", "ignore", "ignore"],
      }),
    );
    const d = new Driver(child, `http://127.0.0.1:${port}`);
    drivers.add(d);
    await waitFor("WebKitWebDriver", async () => (await fetch(`${d.base}/status`)).ok);
    const value = await waitFor(
      "a session with the program",
      () => d.request("POST", "/session", { capabilities: { alwaysMatch: {} } }, 60000),
      20000,
    );
    d.session = `/session/${value.sessionId}`;
    if (scriptTimeoutMs) await d.request("POST", `${d.session}/timeouts`, { script: scriptTimeoutMs });
    await ready(d);
    return d;
  }
  constructor(child, base) {
    this.child = child;
    this.base = base;
  }
  // Every request is bounded in time (longer than any script timeout), so a
  // stuck driver fails the test rather than hanging the suite.
  async request(method, path, body, timeoutMs = 300000) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeoutMs),
    }).catch((error) => {
      throw new Error(`${method} ${path}: ${error.message}`);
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
  title() {
    return this.request("GET", `${this.session}/title`);
  }
  refresh() {
    return this.request("POST", `${this.session}/refresh`, {});
  }
  windowRect() {
    return this.request("GET", `${this.session}/window/rect`);
  }
  setWindowRect(rect) {
    return this.request("POST", `${this.session}/window/rect`, rect);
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
    drivers.delete(this);
    if (this.session) await this.request("DELETE", this.session).catch(() => {});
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

// Runs `body` (a function body over `args`) in the page right when the page sees a key press of
// the user: Shift, which changes nothing on a page, pressed through real X input, which no page
// script can make. Reading the clipboard and opening an address need such a press; running at the
// key itself keeps the call within the press's short life however slow the machine is.
// Answers {value} or {error} (what the body threw or rejected with, as given).
export async function afterUserPress(d, body, args = []) {
  await d.execute(
    "const outer = arguments;" +
      "window.__afterPress = new Promise((resolve, reject) => window.addEventListener('keydown', () => {" +
      `  try { resolve((function () { ${body} }).apply(null, outer)); } catch (error) { reject(error); }` +
      "}, { once: true, capture: true }));",
    args,
  );
  execFileSync("xdotool", ["key", "--clearmodifiers", "shift"]);
  return d.executeAsync(
    "const done = arguments[0];" +
      "window.__afterPress.then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error }));",
  );
}

// `invoke` right at a press of the user.
export function invokePressed(d, name, args) {
  return afterUserPress(d, "return window.__KESTRANE_INTERNALS__.invoke(arguments[0], arguments[1] ?? undefined);", [
    name,
    args ?? null,
  ]);
}

export async function ready(d) {
  await waitFor("the bridge in the page", () =>
    d.execute("return !!window.__KESTRANE_INTERNALS__ && document.readyState === 'complete';"),
  );
}

// Runs one test case: records it in `results` ({name, time, failure?}),
// prints it, and always awaits `cleanUp` afterwards (by default: every
// session and process the case started is stopped).
/** Thrown by a case that cannot run here; it is reported as skipped with the note. */
export class Skipped extends Error {}

export async function runCase(results, name, body, cleanUp = stopSessionsAndProcesses) {
  const startedAt = Date.now();
  try {
    await body();
    results.push({ name, time: Date.now() - startedAt });
    console.log(`ok   ${name}`);
  } catch (error) {
    if (error instanceof Skipped) {
      results.push({ name, time: Date.now() - startedAt, skipped: error.message });
      console.log(`skip ${name}: ${error.message}`);
      return;
    }
    results.push({ name, time: Date.now() - startedAt, failure: error.stack ?? String(error) });
    console.log(`FAIL ${name}\n${error.stack ?? error}`);
  } finally {
    await cleanUp();
  }
}

const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// results: [{name, time (ms), failure?, skipped?}]
export function writeJunit(path, suite, results) {
  const failures = results.filter((r) => r.failure).length;
  const skipped = results.filter((r) => r.skipped).length;
  writeFileSync(
    path,
    `<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="${suite}" tests="${results.length}" failures="${failures}" skipped="${skipped}">\n` +
      results
        .map(
          (r) =>
            `  <testcase classname="${suite}" name="${escape(r.name)}" time="${r.time / 1000}">` +
            (r.failure ? `<failure message="${escape(r.failure.split("\n")[0])}">${escape(r.failure)}</failure>` : "") +
            (r.skipped ? `<skipped message="${escape(r.skipped)}"/>` : "") +
            "</testcase>",
        )
        .join("\n") +
      "\n</testsuite></testsuites>\n",
  );
  return failures;
}
