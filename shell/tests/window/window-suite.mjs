// The shell in a real WebKitGTK window, driven through WebKitWebDriver.
// Started by scripts/suites/40-shell-window.sh inside Xvfb and a private D-Bus
// session; every process it starts is stopped by its id, also on failure.
//
//   node window-suite.mjs <shell-binary> <junit-output> [<local-service-script>]
import { spawn, execFileSync } from "node:child_process";
import { rmSync, existsSync } from "node:fs";
import { join } from "node:path";
import assert from "node:assert/strict";

import {
  Driver,
  alive,
  descendants,
  freePort,
  freshProfile,
  kill,
  runCase,
  shellErrorLines,
  stopAll,
  stopAllOnExit,
  track,
  waitFor,
  writeJunit,
} from "./webdriver.mjs";

const [shell, junitPath, serviceScript] = process.argv.slice(2);
const results = [];
let service;
let servicePort;
stopAllOnExit(() => {
  if (service) kill(service.pid);
});

// Runs the shell directly and collects its exit status and output.
function runShell(args, { env = process.env, timeoutMs = 20000 } = {}) {
  return new Promise((resolve, reject) => {
    const child = track(spawn(shell, args, { env, stdio: ["ignore", "pipe", "pipe"] }));
    let stdout = "";
    let stderr = "";
    child.stdout.on("data", (chunk) => (stdout += chunk));
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const timer = setTimeout(() => {
      process.kill(child.pid, "SIGKILL");
      reject(new Error(`shell ${args.join(" ")} did not end within ${timeoutMs} ms`));
    }, timeoutMs);
    child.on("exit", (code) => {
      clearTimeout(timer);
      resolve({ code, stdout, stderr });
    });
  });
}

// The client has booted once #root has content and the address has stopped
// changing (a signed-out visitor is sent on to sign-in, possibly by a reload).
async function bootedClient(driver) {
  let previous = null;
  return waitFor("the client to render into #root and settle", async () => {
    const now = await renderedClient(driver);
    const settled = now && previous && now.path === previous.path && now.loaded === previous.loaded;
    previous = now;
    if (!settled) await new Promise((resolve) => setTimeout(resolve, 400));
    return settled ? now : null;
  });
}

async function renderedClient(driver) {
  return (
    driver.execute(
      "const root = document.getElementById('root');" +
        "return root && root.childNodes.length > 0 && document.readyState === 'complete' ? {title: document.title, brand: window.__BRAND__, path: location.pathname, origin: location.origin, loaded: new URL(performance.getEntriesByType('navigation')[0].name).pathname} : null;",
    )
  ).catch(() => null);
}

function nativeWindow(title) {
  const tree = execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" });
  const line = tree.split("\n").find((l) => l.includes(`"${title}": (`));
  assert.ok(line, `no X window titled ${title}`);
  const id = line.trim().split(/\s+/)[0];
  const geometry = /(\d+)x(\d+)\+(-?\d+)\+(-?\d+)/.exec(line);
  const props = execFileSync("xprop", ["-id", id, "WM_NORMAL_HINTS", "_NET_WM_NAME"], {
    encoding: "utf8",
  });
  const min = /minimum size: (\d+) by (\d+)/.exec(props);
  return {
    id,
    width: Number(geometry[1]),
    height: Number(geometry[2]),
    x: Number(geometry[3]),
    y: Number(geometry[4]),
    minWidth: min ? Number(min[1]) : 0,
    minHeight: min ? Number(min[2]) : 0,
    netName: /_NET_WM_NAME\(UTF8_STRING\) = "(.*)"/.exec(props)?.[1],
  };
}

function screenSize() {
  const info = execFileSync("xwininfo", ["-root"], { encoding: "utf8" });
  return {
    width: Number(/Width: (\d+)/.exec(info)[1]),
    height: Number(/Height: (\d+)/.exec(info)[1]),
  };
}

const test = (name, body) => runCase(results, name, body);

// ---- exit statuses -------------------------------------------------------

const failures = [
  ["context-thread", /^unable to create thread with 8MiB stack \(.*\) at shell\/src\/app\/run\.cpp:\d+$/],
  ["context-build", /^the generated application context failed during creation: invalid version "1\.4"$/],
  ["shell", /^error while running the Kestrane application: .*injected fault\)$/],
  [
    "setup",
    /^Failed to setup app: error encountered during setup hook: updater: the update endpoint could not be set up \(injected fault\)$/,
  ],
];
for (const [point, message] of failures) {
  await test(`a ${point} failure ends the start with status 101 and one line`, async () => {
    const xdg = freshProfile("kestrane-window-");
    const result = await runShell([`--fail-at=${point}`, "--trace-startup"], {
      env: { ...process.env, ...xdg.env },
    });
    rmSync(xdg.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    assert.equal(result.code, 101);
    const lines = shellErrorLines(result.stderr);
    assert.equal(lines.length, 1, `stderr: ${result.stderr}`);
    assert.match(lines[0], message);
    if (point === "setup") {
      // The updater failed, so process control and the clipboard never came.
      assert.match(result.stdout, /init plugin updater\n/);
      assert.doesNotMatch(result.stdout, /init plugin process|init plugin clipboard/);
    }
  });
}

await test("without a display the shell cannot be built: status 101 and one line", async () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const result = await runShell([], { env });
  assert.equal(result.code, 101);
  const lines = shellErrorLines(result.stderr);
  assert.deepEqual(lines, ["error while running the Kestrane application: cannot open the display"]);
});

await test("pieces start in order and closing the last window ends with status 0", async () => {
  const xdg = freshProfile("kestrane-window-");
  const result = await runShell(["--trace-startup", "--close-after-load"], {
    env: { ...process.env, ...xdg.env },
  });
  rmSync(xdg.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  assert.equal(result.code, 0, result.stderr);
  const steps = result.stdout
    .split("\n")
    .filter((line) => line.startsWith("startup: "))
    .map((line) => line.slice("startup: ".length));
  assert.deepEqual(steps, [
    "register plugin single-instance",
    "install command handler",
    "register plugin opener",
    "register plugin deep-link",
    "register plugin http",
    "install setup hook",
    "context built",
    "init plugin single-instance",
    "init plugin opener",
    "init plugin deep-link",
    "init plugin http",
    "window created main",
    "run setup hook",
    "init plugin updater",
    "init plugin process",
    "init plugin clipboard-manager",
  ]);
});

// ---- the window through WebDriver ----------------------------------------

if (serviceScript && existsSync(serviceScript)) {
  servicePort = await freePort();
  service = spawn("node", [serviceScript, "--port", String(servicePort)], { stdio: "ignore" });
  await waitFor("the local service", async () => (await fetch(`http://127.0.0.1:${servicePort}/health`)).ok).catch(
    () => (service = undefined),
  );
}
const profile = freshProfile("kestrane-window-");
async function session() {
  const driver = await Driver.start(shell, { env: profile.env });
  return driver;
}

await test("the client boots from the embedded table", async () => {
  const d = await session();
  const booted = await bootedClient(d);
  assert.equal(booted.origin, "app://localhost");
  // The host page opens at the origin's root, so the client starts on "/"
  // (its guard may then move a signed-out visitor on to sign-in).
  assert.equal(booted.loaded, "/");
  // Pages put their own name before the brand's ("Login · Kestrane").
  assert.match(booted.title, /Kestrane$/);
  assert.match(await d.title(), /Kestrane$/);
  assert.notEqual(booted.brand, undefined, "window.__BRAND__ is not set");
  // Module scripts with crossorigin came through the asset scheme.
  const scripts = await d.execute(
    "return [...document.querySelectorAll('script[type=module]')].map(s => s.src);",
  );
  assert.ok(scripts.length > 0 && scripts.every((src) => src.startsWith("app://localhost/")), scripts.join());
});

await test("a reload on a deep route boots the host page", async () => {
  const d = await session();
  await bootedClient(d);
  // A public page three levels deep: signed out, the client's guard lets it
  // stay, so the reload itself asks the asset scheme for the deep address.
  const deep = "/security/password-reset/a1b2c3";
  await d.navigate(`app://localhost${deep}`);
  const first = await bootedClient(d);
  assert.equal(first.path, deep);
  await d.execute("window.__beforeReload = true; location.reload();").catch(() => {});
  await waitFor("the reload", async () => (await d.execute("return window.__beforeReload !== true;").catch(() => false)));
  const booted = await bootedClient(d);
  assert.equal(await d.execute("return performance.getEntriesByType('navigation')[0].type;"), "reload");
  assert.equal(booted.loaded, deep);
  assert.equal(booted.path, deep);
  assert.match(booted.title, /Kestrane$/);
});

await test("pages may call the local service", async () => {
  if (!service) {
    throw new Error(`the local service did not start (${serviceScript ?? "no script given"})`);
  }
  const d = await session();
  await bootedClient(d);
  const answer = await d.executeAsync(
    "const done = arguments[arguments.length - 1];" +
      "fetch(arguments[0]).then(r => done({status: r.status})).catch(e => done({error: String(e)}));",
    [`http://127.0.0.1:${servicePort}/health`],
  );
  assert.deepEqual(answer, { status: 200 });
});

await test("the native window is titled Kestrane, 1280x800, centred, at least 900x600", async () => {
  const d = await session();
  await bootedClient(d);
  const win = nativeWindow("Kestrane");
  assert.equal(win.netName, "Kestrane");
  assert.equal(win.width, 1280);
  assert.equal(win.height, 800);
  const screen = screenSize();
  assert.equal(win.x, Math.floor((screen.width - 1280) / 2));
  assert.equal(win.y, Math.floor((screen.height - 800) / 2));
  assert.equal(win.minWidth, 900);
  assert.equal(win.minHeight, 600);
  const inner = await d.execute("return [window.innerWidth, window.innerHeight];");
  assert.deepEqual(inner, [1280, 800]);

  // Asking for less than the minimum leaves the window at the minimum.
  await d.setWindowRect({ width: 500, height: 400 });
  const rect = await waitFor("the resize", async () => {
    const r = await d.windowRect();
    return r.width !== 1280 ? r : null;
  });
  assert.ok(rect.width >= 900 && rect.height >= 600, JSON.stringify(rect));
  const shrunk = nativeWindow("Kestrane");
  assert.ok(shrunk.width >= 900 && shrunk.height >= 600, JSON.stringify(shrunk));
});

// Ends the program as its user does, by closing its window, and waits until it and its web
// processes have ended on their own. Killing them, as stopping the driver does, can come before
// the web view has written the page's local storage to disk, which it does a moment later.
async function closedByUser(d) {
  const programs = descendants(d.child.pid);
  await d.request("DELETE", `${d.session}/window`);
  await waitFor("the program and its web processes to end after its window closed", () =>
    programs.every((pid) => !alive(pid)),
  );
  await d.stop();
}

await test("local storage and IndexedDB outlive a restart", async () => {
  const token = `kept-${Date.now()}`;
  let d = await session();
  await bootedClient(d);
  const written = await d.executeAsync(
    "const [token, done] = arguments;" +
      "localStorage.setItem('kestrane-window-test', token);" +
      "const open = indexedDB.open('kestrane-window-test', 1);" +
      "open.onupgradeneeded = () => open.result.createObjectStore('kept');" +
      "open.onerror = () => done('open failed');" +
      "open.onsuccess = () => { const tx = open.result.transaction('kept', 'readwrite');" +
      "  tx.objectStore('kept').put(token, 'token');" +
      "  tx.oncomplete = () => { open.result.close(); done('written'); };" +
      "  tx.onerror = () => done('write failed'); };",
    [token],
  );
  assert.equal(written, "written");
  await closedByUser(d);

  d = await session();
  await bootedClient(d);
  const read = await d.executeAsync(
    "const done = arguments[0];" +
      "const stored = localStorage.getItem('kestrane-window-test');" +
      "const open = indexedDB.open('kestrane-window-test', 1);" +
      "open.onerror = () => done({stored, indexed: 'open failed'});" +
      "open.onsuccess = () => { const db = open.result;" +
      "  if (!db.objectStoreNames.contains('kept')) { done({stored, indexed: null}); return; }" +
      "  const get = db.transaction('kept').objectStore('kept').get('token');" +
      "  get.onsuccess = () => done({stored, indexed: get.result ?? null}); };",
  );
  assert.deepEqual(read, { stored: token, indexed: token });
  assert.ok(existsSync(join(profile.env.XDG_DATA_HOME, "com.kestrane.app")), "no profile folder");
});

if (service) kill(service.pid);
stopAll();
rmSync(profile.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
process.exit(writeJunit(junitPath, "shell-window", results) === 0 ? 0 : 1);
