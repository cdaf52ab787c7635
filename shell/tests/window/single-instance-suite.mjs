// One Kestrane per user: later starts hand their arguments to the running
// instance, which turns a single kestrane: link into "deep-link://new-url".
// Real shells under Xvfb with a private runtime directory; started by
// scripts/suites/45-shell-single-instance.sh. Every process started here is
// stopped by its id, also on failure.
//
//   node single-instance-suite.mjs <shell-binary> <junit-output>
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync, existsSync, chmodSync, chownSync, statSync, readdirSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import assert from "node:assert/strict";

import {
  Driver,
  freshProfile,
  runCase,
  shellErrorLines,
  sleep,
  stopAll,
  stopAllOnExit,
  track,
  waitFor as waitUntil,
  writeJunit,
} from "./webdriver.mjs";

const [shell, junitPath] = process.argv.slice(2);
const identifier = "com.kestrane.app";
const runtimeDir = process.env.XDG_RUNTIME_DIR;
const lockPath = join(runtimeDir, `${identifier}-sim`);
const socketPath = join(runtimeDir, `${identifier}-siw`);
const results = [];
stopAllOnExit();

// Waits longer than the other suites: a start here may wait on another.
const waitFor = (what, check, timeoutMs = 20000) => waitUntil(what, check, timeoutMs);

function freshXdg() {
  const profile = freshProfile("kestrane-single-");
  return { root: profile.root, env: { ...process.env, ...profile.env } };
}
let xdg;

// A shell in the background; its trace lines are collected as they come.
function startShell(args, { env = xdg.env, cwd } = {}) {
  const child = track(spawn(shell, args, { env, cwd, stdio: ["ignore", "pipe", "pipe"] }));
  child.out = "";
  child.err = "";
  child.stdout.on("data", (chunk) => (child.out += chunk));
  child.stderr.on("data", (chunk) => (child.err += chunk));
  child.traces = () =>
    child.out
      .split("\n")
      .filter((line) => line.startsWith("startup: "))
      .map((line) => line.slice("startup: ".length));
  return child;
}

// Runs a start to its end and gives its status; it must end by itself.
async function runToEnd(args, options = {}, timeoutMs = 20000) {
  const child = startShell(args, options);
  const code = await Promise.race([child.exited, sleep(timeoutMs).then(() => "still running")]);
  assert.notEqual(code, "still running", `${args.join(" ")} did not end: ${child.out}${child.err}`);
  return { code, out: child.out, err: child.err, traces: child.traces() };
}

async function firstInstance(args = []) {
  const child = startShell(["--trace-startup", ...args]);
  await waitFor("the first instance's window", () => child.traces().includes("window created main") || child.exitCode !== null);
  assert.equal(child.exitCode, null, `the first instance ended: ${child.out}${child.err}`);
  assert.ok(existsSync(socketPath), "the first instance does not listen");
  return child;
}

const events = (child) => child.traces().filter((line) => line.startsWith("event deep-link://new-url "));
const secondStarts = (child) =>
  child
    .traces()
    .filter((line) => line.startsWith("second start {"))
    .map((line) => JSON.parse(line.slice("second start ".length)));

function kestraneWindows() {
  const tree = execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" });
  return tree.split("\n").filter((line) => line.includes('"Kestrane": (')).length;
}

// One frame as a second start sends it, straight to the guard's socket.
function sendFrame(tag, payload) {
  return new Promise((resolve, reject) => {
    const socket = connect(socketPath);
    const header = Buffer.alloc(8);
    header.writeUInt32LE(tag, 0);
    header.writeUInt32LE(payload.length, 4);
    let answer = Buffer.alloc(0);
    socket.on("connect", () => socket.write(Buffer.concat([header, payload])));
    socket.on("data", (chunk) => (answer = Buffer.concat([answer, chunk])));
    socket.on("close", () => resolve(answer));
    socket.on("error", reject);
    socket.setTimeout(10000, () => socket.destroy(new Error("no answer")));
  });
}

function test(name, body) {
  xdg = freshXdg();
  return runCase(results, name, body, async () => {
    await stopAll();
    rmSync(xdg.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  });
}

const handoff = "kestrane://auth/handoff?id=h-123";

// ---- second starts ---------------------------------------------------------

await test("a second start without arguments ends with status 0 and gives no event", async () => {
  const first = await firstInstance();
  assert.equal(kestraneWindows(), 1);
  const cwd = mkdtempSync(join(xdg.root, "cwd-"));
  const second = await runToEnd([], { cwd });
  assert.equal(second.code, 0);
  assert.deepEqual(shellErrorLines(second.err), []);
  assert.equal(second.out, "");
  // The running instance got the working directory and the program path, and no link came of them.
  await waitFor("the hand-off", () => secondStarts(first).length === 1);
  assert.deepEqual(secondStarts(first), [{ cwd, args: [shell] }]);
  assert.deepEqual(events(first), []);
  assert.equal(kestraneWindows(), 1);
  assert.equal(first.exitCode, null);
});

await test("a second start with one kestrane: link gives exactly one event with that link", async () => {
  const first = await firstInstance();
  const second = await runToEnd([handoff]);
  assert.equal(second.code, 0);
  // The second start waits until the running instance has handled it.
  assert.deepEqual(events(first), [`event deep-link://new-url ${JSON.stringify([handoff])}`]);
  assert.equal(kestraneWindows(), 1);
});

await test("a link in capitals is accepted; the parser lowers its scheme", async () => {
  const first = await firstInstance();
  assert.equal((await runToEnd(["KESTRANE://auth/handoff?id=CAPS"])).code, 0);
  assert.deepEqual(events(first), [`event deep-link://new-url ${JSON.stringify(["kestrane://auth/handoff?id=CAPS"])}`]);
});

const ignored = [
  ["the link followed by another argument", [handoff, "--extra"]],
  ["two arguments before the link", ["--extra", handoff]],
  ["a link of another scheme", ["https://example.com/auth/handoff?id=1"]],
  ["text that is not a URL", ["auth/handoff?id=1"]],
  ["a link holding a bar, which arrives as two arguments", ["kestrane://auth/handoff?id=a|b"]],
];
await test("second starts that carry no single kestrane: link give no event", async () => {
  const first = await firstInstance();
  for (const [what, args] of ignored) {
    const second = await runToEnd(args);
    assert.equal(second.code, 0, what);
  }
  assert.equal(secondStarts(first).length, ignored.length);
  assert.deepEqual(secondStarts(first).at(-1).args, [shell, "kestrane://auth/handoff?id=a", "b"]);
  assert.deepEqual(events(first), []);
  assert.equal(kestraneWindows(), 1);
});

await test("a link given to the first start is taken before any window exists", async () => {
  const first = await firstInstance([handoff]);
  const traces = first.traces();
  const event = traces.indexOf(`event deep-link://new-url ${JSON.stringify([handoff])}`);
  assert.ok(event > traces.indexOf("init plugin deep-link"), traces.join("\n"));
  assert.ok(event < traces.indexOf("window created main"), traces.join("\n"));
});

// ---- the guard's socket ----------------------------------------------------

await test("a frame with another tag is answered and ignored", async () => {
  const first = await firstInstance();
  const answer = await sendFrame(7, Buffer.from(`/w|${shell}|${handoff}\0`));
  assert.deepEqual([...answer], [1, 0, 0, 0]);
  await sleep(300);
  assert.deepEqual(secondStarts(first), []);
  assert.deepEqual(events(first), []);
});

await test("the running instance repairs invalid UTF-8 and splits at every bar", async () => {
  const first = await firstInstance();
  const payload = Buffer.concat([Buffer.from("/w"), Buffer.from([0xff]), Buffer.from(`|${shell}|a|b`), Buffer.from([0xc3, 0x28, 0])]);
  const answer = await sendFrame(1542, payload);
  assert.deepEqual([...answer], [1, 0, 0, 0]);
  assert.deepEqual(secondStarts(first), [{ cwd: "/w\ufffd", args: [shell, "a", "b\ufffd("] }]);
  assert.deepEqual(events(first), []);
});

await test("a frame that never completes is dropped without harm", async () => {
  const first = await firstInstance();
  const socket = connect(socketPath);
  await new Promise((resolve) => socket.on("connect", resolve));
  socket.write(Buffer.from([0x06, 0x06, 0, 0, 100, 0, 0, 0, 1, 2]));
  const closed = await Promise.race([new Promise((resolve) => socket.on("close", () => resolve(true))), sleep(8000)]);
  assert.equal(closed, true, "the half frame was kept open");
  // The instance still serves later starts.
  assert.equal((await runToEnd([handoff])).code, 0);
  assert.equal(events(first).length, 1);
});

// ---- lifetime ----------------------------------------------------------------

await test("closing the program releases the guard; the next start is the first instance", async () => {
  const ended = await runToEnd(["--trace-startup", "--close-after-load"]);
  assert.equal(ended.code, 0);
  assert.ok(!existsSync(socketPath), "the socket outlived the instance");
  const next = await firstInstance();
  assert.equal((await runToEnd([handoff])).code, 0);
  assert.equal(events(next).length, 1);
});

await test("after an instance is killed, the next start is the first instance", async () => {
  const first = await firstInstance();
  await stopAll();
  assert.equal(first.signalCode, "SIGKILL");
  assert.ok(existsSync(socketPath), "expected the killed instance's socket to remain");
  const next = await firstInstance();
  assert.equal((await runToEnd([handoff])).code, 0);
  assert.equal(events(next).length, 1);
});

await test("two starts at the same moment leave exactly one running", async () => {
  const a = startShell(["--trace-startup"]);
  const b = startShell(["--trace-startup"]);
  const ended = await Promise.race([a.exited.then(() => a), b.exited.then(() => b), sleep(20000).then(() => null)]);
  assert.ok(ended, "neither start ended");
  const survivor = ended === a ? b : a;
  assert.equal(ended.exitCode, 0, ended.err);
  assert.deepEqual(ended.traces().slice(-2), ["init plugin single-instance", "second start handed over"]);
  await waitFor("the survivor's window", () => survivor.traces().includes("window created main"));
  assert.equal(survivor.exitCode, null);
  assert.equal(secondStarts(survivor).length, 1);
  await sleep(500);
  assert.equal(kestraneWindows(), 1);
});

// ---- a running instance that does not answer ----------------------------

const notTaken = /already running but did not respond within 10 seconds; no new window was opened/;

// Runs a start that must give up: it waits for its limit, then ends with the
// message and a non-zero status, having opened nothing.
async function startThatGivesUp(args, options) {
  const began = Date.now();
  const start = await runToEnd(["--trace-startup", ...args], options, 30000);
  assert.notEqual(start.code, 0, start.out);
  assert.match(start.err, notTaken);
  assert.ok(Date.now() - began >= 9500, `gave up after ${Date.now() - began} ms`);
  assert.ok(start.traces.includes("second start not taken"), start.out);
  assert.ok(!start.traces.includes("window created main"), start.out);
  return start;
}

await test("while the running instance is stopped, a second start opens nothing and fails with a message", async () => {
  const first = await firstInstance();
  process.kill(first.pid, "SIGSTOP");
  try {
    await startThatGivesUp([handoff]);
    assert.equal(kestraneWindows(), 1);
  } finally {
    process.kill(first.pid, "SIGCONT");
  }
  // Running again, the instance does not act on the start that gave up, and serves the next one.
  await sleep(500);
  assert.deepEqual(secondStarts(first), []);
  assert.deepEqual(events(first), []);
  assert.equal((await runToEnd([handoff])).code, 0);
  assert.equal(events(first).length, 1);
  assert.equal(kestraneWindows(), 1);
});

await test("when the lock is held and nobody answers, the start opens nothing and fails with a message", async () => {
  writeFileSync(lockPath, "");
  const holder = track(spawn("flock", ["--exclusive", lockPath, "sleep", "60"], { stdio: "ignore" }));
  holder.exited = new Promise((resolve) => holder.on("exit", resolve));
  await sleep(300);
  await startThatGivesUp(["--close-after-load"]);
  assert.equal(kestraneWindows(), 0);
});

// ---- where the guard lives -------------------------------------------------

// Without a private runtime directory the guard keeps its lock and socket in
// a folder of its own inside the user's home (the XDG state folder), made
// 0700; folders that others can make or write are never used.
await test("without a private runtime directory the guard lives in the user's own state folder", async () => {
  const setups = [
    {
      what: "a runtime directory that others may write",
      env: () => {
        const shared = join(xdg.root, "shared-runtime");
        mkdirSync(shared);
        chmodSync(shared, 0o777);
        return { ...xdg.env, XDG_RUNTIME_DIR: shared };
      },
      untouched: () => join(xdg.root, "shared-runtime"),
    },
    {
      // Another user made the folder a guard in the temporary directory would use.
      what: "no runtime directory, and another user's folder in the temporary directory",
      env: () => {
        const tmp = join(xdg.root, "tmp");
        const foreign = join(tmp, `${identifier}-${process.getuid()}`);
        mkdirSync(foreign, { recursive: true });
        chmodSync(foreign, 0o777);
        if (process.getuid() === 0) chownSync(foreign, 65534, 65534);
        const env = { ...xdg.env, TMPDIR: tmp };
        delete env.XDG_RUNTIME_DIR;
        return env;
      },
      untouched: () => join(xdg.root, "tmp", `${identifier}-${process.getuid()}`),
    },
    {
      what: "no runtime directory, and the guard's folder left readable by others",
      env: () => {
        mkdirSync(xdg.env.XDG_STATE_HOME, { mode: 0o700 });
        mkdirSync(join(xdg.env.XDG_STATE_HOME, identifier));
        chmodSync(join(xdg.env.XDG_STATE_HOME, identifier), 0o755);
        const env = { ...xdg.env };
        delete env.XDG_RUNTIME_DIR;
        return env;
      },
      untouched: () => null,
    },
  ];
  for (const setup of setups) {
    const env = setup.env();
    const own = join(env.XDG_STATE_HOME, identifier);
    const first = startShell(["--trace-startup"], { env });
    await waitFor(`the first instance's window (${setup.what})`, () => first.traces().includes("window created main"));
    assert.equal(statSync(own).mode & 0o777, 0o700, setup.what);
    assert.equal(statSync(env.XDG_STATE_HOME).mode & 0o777, 0o700, setup.what);
    assert.ok(existsSync(join(own, `${identifier}-siw`)), `no socket in the guard's own folder (${setup.what})`);
    if (setup.untouched()) assert.deepEqual(readdirSync(setup.untouched()), [], setup.what);
    const second = await runToEnd([handoff], { env });
    assert.equal(second.code, 0, `${setup.what}: ${second.err}`);
    assert.equal(events(first).length, 1, setup.what);
    assert.equal(kestraneWindows(), 1, setup.what);
    await stopAll();
    rmSync(env.XDG_STATE_HOME, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});

// ---- the main window comes forward ----------------------------------------

const managedMainWindow = () =>
  execFileSync("xdotool", ["search", "--name", "^Kestrane$"], { encoding: "utf8" })
    .trim()
    .split("\n")
    .find((id) => {
      try {
        return /window state:/.test(xprop(id, "WM_STATE"));
      } catch {
        return false;
      }
    });
const xprop = (id, ...properties) =>
  execFileSync("xprop", ["-id", id, ...properties], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
const activeWindow = () => execFileSync("xdotool", ["getactivewindow"], { encoding: "utf8" }).trim();

await test("a second start, with or without a link, brings the minimised main window forward", async () => {
  // A window manager of this case's own, so that minimising and focus act. Both streams are kept
  // for the failure message: the window manager prints why it stops (another one running, no
  // display) as a plain message on its standard output. Under a full eight-core run it was once
  // refused the display at start while the suite's other cases used it; it is started again
  // then, up to three times.
  const managing = () => {
    try {
      return /window id #/.test(execFileSync("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"], { encoding: "utf8" }));
    } catch {
      return false;
    }
  };
  let wmErrors = "";
  for (let attempt = 1; ; attempt += 1) {
    const wm = track(spawn("openbox", ["--sm-disable"], { stdio: ["ignore", "pipe", "pipe"] }));
    wm.stdout.on("data", (chunk) => (wmErrors += chunk));
    wm.stderr.on("data", (chunk) => (wmErrors += chunk));
    const ended = () => wm.exitCode !== null || wm.signalCode !== null;
    const started = await waitFor("the window manager", () => managing() || (ended() ? "ended" : false)).catch((error) => {
      throw new Error(`${error.message} (openbox ${wm.exitCode ?? wm.signalCode ?? "running"}: ${wmErrors})`);
    });
    if (started === true) break;
    if (attempt === 3) throw new Error(`the window manager ended at start ${attempt} times: ${wmErrors}`);
  }
  const first = await firstInstance();
  const id = await waitFor("the managed main window", () => managedMainWindow());
  for (const args of [[], [handoff]]) {
    execFileSync("xdotool", ["windowminimize", id]);
    await waitFor("the minimised main window", () => /Iconic/.test(xprop(id, "WM_STATE")));
    assert.equal((await runToEnd(args)).code, 0);
    await waitFor(`the main window back (${args.length} arguments)`, () => /Normal/.test(xprop(id, "WM_STATE")));
    await waitFor(`the main window focused (${args.length} arguments)`, () => activeWindow() === id);
  }
  assert.deepEqual(events(first), [`event deep-link://new-url ${JSON.stringify([handoff])}`]);
  assert.equal(kestraneWindows(), 1);
});

// ---- pages listening through the bridge (WebKitWebDriver) -------------------

// Starts WebKitWebDriver and a session whose browser is the shell; the shell
// is the driver's child, so stopping the driver's tree stops it.
async function pageSession(args = []) {
  const driver = await Driver.start(shell, { args, env: xdg.env });
  await waitFor("the page's bridge", () =>
    driver.execute("return document.readyState === 'complete' && !!window.__KESTRANE_INTERNALS__;").catch(() => false),
  );
  // The page listens as the client's deep-link listener does and records each payload.
  const listening = await driver.executeAsync(
    "const done = arguments[arguments.length - 1];" +
      "window.__deepLinks = [];" +
      "window.__KESTRANE_INTERNALS__.listen('deep-link://new-url', (e) => window.__deepLinks.push(e.payload))" +
      "  .then(() => done(true), (error) => done(String(error)));",
  );
  assert.equal(listening, true);
  return {
    received: () => driver.execute("return window.__deepLinks;"),
    // The deep-link plugin's current-link list, as its get_current operation answers it.
    current: () =>
      driver.executeAsync(
        "const done = arguments[arguments.length - 1];" +
          "window.__KESTRANE_INTERNALS__.invoke('deep-link.get_current').then(done, (error) => done({ error }));",
      ),
  };
}

await test("a page listening through the bridge receives one event per forwarded link", async () => {
  const page = await pageSession();
  assert.equal(await page.current(), null);
  assert.equal((await runToEnd([handoff])).code, 0);
  await waitFor("the event in the page", async () => (await page.received()).length > 0);
  for (const [, args] of ignored) {
    assert.equal((await runToEnd(args)).code, 0);
  }
  await sleep(500);
  assert.deepEqual(await page.received(), [[handoff]]);
  assert.equal((await runToEnd(["KESTRANE://auth/handoff?id=CAPS"])).code, 0);
  await waitFor("the second event in the page", async () => (await page.received()).length > 1);
  await sleep(300);
  assert.deepEqual(await page.received(), [[handoff], ["kestrane://auth/handoff?id=CAPS"]]);
  assert.deepEqual(await page.current(), ["kestrane://auth/handoff?id=CAPS"]);
});

await test("a link given to the first start reaches no page", async () => {
  const page = await pageSession([handoff]);
  await sleep(1000);
  assert.deepEqual(await page.received(), []);
  // It stays only in the plugin's current-link list.
  assert.deepEqual(await page.current(), [handoff]);
  // The page does listen: a forwarded link still arrives.
  assert.equal((await runToEnd([handoff])).code, 0);
  await waitFor("the forwarded event", async () => (await page.received()).length > 0);
  assert.deepEqual(await page.received(), [[handoff]]);
});

process.exit(writeJunit(junitPath, "shell-single-instance", results) === 0 ? 0 : 1);
