// The client's desktop integration in the real window: the title bar the client
// draws (window buttons, drag, menus), paste from the system clipboard and links
// opened with the system's handler. Started by scripts/suites/46-desktop-client.sh
// inside Xvfb with a window manager; every process it starts is stopped by its
// id, also on failure.
//
//   node desktop-client-suite.mjs <shell-binary> <junit-output> <local-service-script>
//   environment: API_ORIGIN, the service address the client was built with
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import assert from "node:assert/strict";

import {
  Driver,
  invoke,
  ready,
  runCase,
  sleep,
  stopAll,
  stopAllOnExit,
  track,
  waitFor,
  writeJunit,
} from "./webdriver.mjs";

const [shell, junitPath, serviceScript] = process.argv.slice(2);
const apiOrigin = (process.env.API_ORIGIN ?? "http://127.0.0.1:8787").replace(
  /\/+$/,
  "",
);
const opened = process.env.KESTRANE_OPENED;
const results = [];

stopAllOnExit();

const test = (name, body) => runCase(results, name, body);

// A session on the client's first page, once its title bar is drawn.
async function session() {
  const driver = await Driver.start(shell);
  await ready(driver);
  await waitFor("the title bar", () =>
    driver.execute(
      "return !!document.querySelector('#app-titlebar .qv-titlebar');",
    ),
  );
  return driver;
}

async function find(d, using, value) {
  const found = await d.request("POST", `${d.session}/element`, {
    using,
    value,
  });
  return Object.values(found)[0];
}

// Clicks through WebDriver, as a user's pointer would.
async function click(d, using, value) {
  const element = await waitFor(
    value,
    () => find(d, using, value).catch(() => null),
    5000,
  );
  await d.request("POST", `${d.session}/element/${element}/click`, {});
}

// Presses and releases one key through WebDriver (F5 is "\uE035").
function pressKey(d, key) {
  return d.request("POST", `${d.session}/actions`, {
    actions: [
      {
        type: "key",
        id: "keyboard",
        actions: [
          { type: "keyDown", value: key },
          { type: "keyUp", value: key },
        ],
      },
    ],
  });
}

const byLabel = (label) => [
  "css selector",
  `.qv-titlebar button[aria-label="${label}"]`,
];
const menuNamed = (name) => [
  "xpath",
  `//*[@role='menubar']//button[@role='menuitem' and normalize-space()='${name}']`,
];
const entryNamed = (name) => [
  "xpath",
  `//*[@role='menu']//button[@role='menuitem'][span[1][normalize-space()='${name}']]`,
];

function netState(id) {
  return execFileSync("xprop", ["-id", id, "_NET_WM_STATE", "WM_STATE"], {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "ignore"],
  });
}

function windowId() {
  const ids = execFileSync("xdotool", ["search", "--name", "Kestrane"], {
    encoding: "utf8",
  })
    .trim()
    .split("\n");
  const id = ids.find((candidate) => /window state:/.test(netState(candidate)));
  assert.ok(id, `no managed window among ${ids.join(", ")}`);
  return id;
}

function position(id) {
  const text = execFileSync("xdotool", ["getwindowgeometry", "--shell", id], {
    encoding: "utf8",
  });
  return {
    x: Number(/X=(-?\d+)/.exec(text)[1]),
    y: Number(/Y=(-?\d+)/.exec(text)[1]),
  };
}

await test("the title bar's buttons maximise, restore and minimise the real window, and close it", async () => {
  const d = await session();
  const id = await waitFor("the managed window", () => windowId(), 5000);
  await click(d, ...byLabel("Maximise"));
  await waitFor(
    "the maximised state",
    () => /_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)),
    5000,
  );
  await waitFor("the restore glyph", () =>
    d.execute(
      "return !!document.querySelector('.qv-titlebar button[aria-label=\"Restore\"]');",
    ),
  );
  await click(d, ...byLabel("Restore"));
  await waitFor(
    "the restored state",
    () => !/_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)),
    5000,
  );
  await waitFor("the maximise glyph", () =>
    d.execute(
      "return !!document.querySelector('.qv-titlebar button[aria-label=\"Maximise\"]');",
    ),
  );

  // The window manager settles the restored frame before it takes the next request.
  await sleep(500);
  // A real pointer press: the driver's own click waits for the page to draw again, which a
  // minimised window may never do.
  const button = await d.execute(
    "const box = document.querySelector('.qv-titlebar button[aria-label=\"Minimise\"]').getBoundingClientRect();" +
      "return {x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2)};",
  );
  const frame = position(id);
  execFileSync("xdotool", [
    "mousemove",
    String(frame.x + button.x),
    String(frame.y + button.y),
    "click",
    "1",
  ]);
  await waitFor(
    "the minimised state",
    () => /Iconic|_NET_WM_STATE_HIDDEN/.test(netState(id)),
    5000,
  );
  assert.deepEqual(await invoke(d, "window.unminimize"), { value: null });
  await waitFor("the window back", () => /Normal/.test(netState(id)), 5000);

  await click(d, ...byLabel("Close")).catch(() => {});
  await waitFor(
    "the window gone",
    () => {
      try {
        netState(id);
        return false;
      } catch {
        return true;
      }
    },
    5000,
  );
});

await test("pressing on the title bar's free area and moving the pointer drags the window", async () => {
  const d = await session();
  const id = await waitFor("the managed window", () => windowId(), 5000);
  const before = position(id);
  const area = await d.execute(
    "const box = document.querySelector('.qv-titlebar-drag').getBoundingClientRect();" +
      "return {x: Math.round(box.left + 12), y: Math.round(box.top + box.height / 2)};",
  );
  const start = { x: before.x + area.x, y: before.y + area.y };
  execFileSync("xdotool", [
    "mousemove",
    String(start.x),
    String(start.y),
    "mousedown",
    "1",
  ]);
  for (let step = 1; step <= 10; step += 1) {
    execFileSync("xdotool", [
      "mousemove",
      String(start.x + step * 12),
      String(start.y + step * 8),
    ]);
    await sleep(30);
  }
  execFileSync("xdotool", ["mouseup", "1"]);
  const after = await waitFor(
    "the moved window",
    () => {
      const now = position(id);
      return now.x !== before.x || now.y !== before.y ? now : null;
    },
    5000,
  );
  assert.ok(
    Math.abs(after.x - before.x - 120) <= 12,
    `moved ${after.x - before.x} px across`,
  );
  assert.ok(
    Math.abs(after.y - before.y - 80) <= 12,
    `moved ${after.y - before.y} px down`,
  );
});

await test("a double click on the title bar's free area maximises the window, and another restores it", async () => {
  const d = await session();
  const id = await waitFor("the managed window", () => windowId(), 5000);
  const doubleClick = async () => {
    const area = await d.execute(
      "const box = document.querySelector('.qv-titlebar-drag').getBoundingClientRect();" +
        "return {x: Math.round(box.left + 12), y: Math.round(box.top + box.height / 2)};",
    );
    const frame = position(id);
    execFileSync("xdotool", [
      "mousemove",
      String(frame.x + area.x),
      String(frame.y + area.y),
    ]);
    execFileSync("xdotool", ["click", "--repeat", "2", "--delay", "80", "1"]);
  };
  await doubleClick();
  await waitFor(
    "the maximised state",
    () => /_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)),
    5000,
  );
  // The window manager settles the maximised frame, and the click count starts
  // afresh, before the next double click.
  await sleep(1200);
  await doubleClick();
  await waitFor(
    "the restored state",
    () => !/_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id)),
    5000,
  );
});

await test("Edit › Paste inserts the text that xclip put on the clipboard into the focused field", async () => {
  const d = await session();
  const text = `pasted ${Date.now()}@example.com`;
  const xclip = track(
    spawn("xclip", ["-selection", "clipboard", "-i"], {
      stdio: ["pipe", "ignore", "ignore"],
    }),
  );
  xclip.stdin.end(text);
  await waitFor(
    "the clipboard",
    async () => (await invoke(d, "clipboard.read_text")).value === text,
    5000,
  );
  await d.execute(
    "const field = document.createElement('input'); field.id = 'paste-target'; field.style.cssText = 'position:fixed;top:60px;left:20px;z-index:3000';" +
      "document.body.append(field); field.focus();",
  );
  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Paste"));
  await waitFor(
    "the pasted text",
    () => d.execute("return document.getElementById('paste-target').value;"),
    5000,
  ).then((value) => assert.equal(value, text));
  assert.equal(
    await d.execute(
      "return document.activeElement && document.activeElement.id;",
    ),
    "paste-target",
  );
});

await test("Edit › Select All, Copy, Cut and Undo act on the focused field and the system clipboard", async () => {
  const d = await session();
  const text = `copied ${Date.now()}`;
  await d.execute(
    "const field = document.createElement('input'); field.id = 'edit-target'; field.value = arguments[0];" +
      "field.style.cssText = 'position:fixed;top:60px;left:20px;z-index:3000';" +
      "document.body.append(field); field.focus(); field.setSelectionRange(0, 0);",
    [text],
  );
  const field = () =>
    d.execute(
      "const f = document.getElementById('edit-target'); return {value: f.value, start: f.selectionStart, end: f.selectionEnd};",
    );
  const clipboard = async () => (await invoke(d, "clipboard.read_text")).value;

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Select All"));
  assert.deepEqual(await field(), { value: text, start: 0, end: text.length });

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Copy"));
  await waitFor(
    "the copied text",
    async () => (await clipboard()) === text,
    5000,
  );

  // Something else on the clipboard first, so that the cut text is seen to arrive there.
  const other = track(
    spawn("xclip", ["-selection", "clipboard", "-i"], {
      stdio: ["pipe", "ignore", "ignore"],
    }),
  );
  other.stdin.end("something else");
  await waitFor(
    "the other text",
    async () => (await clipboard()) === "something else",
    5000,
  );
  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Cut"));
  await waitFor(
    "the cut field",
    async () => (await field()).value === "",
    5000,
  );
  await waitFor("the cut text", async () => (await clipboard()) === text, 5000);

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Undo"));
  await waitFor(
    "the restored field",
    async () => (await field()).value === text,
    5000,
  );
  assert.equal(
    await d.execute(
      "return document.activeElement && document.activeElement.id;",
    ),
    "edit-target",
  );
});

await test("Help › User Guide opens the guide with the system's handler", async () => {
  writeFileSync(opened, "");
  const d = await session();
  const marketing = await d.execute("return window.__BRAND__.marketingUrl;");
  await click(d, ...menuNamed("Help"));
  await click(d, ...entryNamed("User Guide"));
  const lines = await waitFor(
    "the recorded link",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length > 0 ? got : null;
    },
    10000,
  );
  assert.deepEqual(lines, [`${marketing}/guide/`]);
  assert.equal(
    await d.execute("return document.querySelectorAll('[role=menu]').length;"),
    0,
  );
});

const webRoot = fileURLToPath(new URL("../../../web/", import.meta.url));
const hostileHtml = JSON.parse(
  readFileSync(join(webRoot, "e2e/fixtures/hostile-html.json"), "utf8"),
).parts.join("\n");

// The client's modules the browser suites use, bundled once for this service address and put
// into the window's page by script.
let harnessScript = null;
async function harnessCode() {
  if (harnessScript !== null) return harnessScript;
  const { build } = await import(
    pathToFileURL(createRequire(join(webRoot, "package.json")).resolve("vite"))
      .href
  );
  const out = mkdtempSync(join(tmpdir(), "desktop-harness-"));
  try {
    const result = await build({
      configFile: false,
      logLevel: "silent",
      root: webRoot,
      define: {
        "import.meta.env.VITE_API_ORIGIN": JSON.stringify(apiOrigin),
        "process.env.NODE_ENV": JSON.stringify("production"),
      },
      build: {
        write: false,
        minify: false,
        outDir: out,
        lib: {
          entry: join(webRoot, "e2e/harness/clientModules.ts"),
          formats: ["iife"],
          name: "kestraneHarnessBundle",
        },
      },
    });
    harnessScript = (Array.isArray(result) ? result[0] : result).output[0].code;
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
  return harnessScript;
}

async function withHarness(d) {
  await d.execute(await harnessCode());
  await waitFor(
    "the harness",
    () => d.execute("return !!window.kestraneHarness;"),
    5000,
  );
}

const hostileRan = (d) =>
  d.execute(`
    const frame = document.querySelector('iframe[title="Hostile mail"]');
    return [window.hostileRan ?? null, (frame && frame.contentWindow && frame.contentWindow.hostileRan) ?? null];
  `);

await test("hostile HTML stays inert in SafeHtml and in SandboxedHtml in the real web view", async () => {
  writeFileSync(opened, "");
  const d = await session();
  await withHarness(d);
  await d.execute("window.kestraneHarness.showSafeHtml(arguments[0]);", [
    hostileHtml,
  ]);
  await waitFor("the shown HTML", () =>
    d.execute(
      "return (document.getElementById('harness-piece') || {}).textContent?.includes('Payment terms apply');",
    ),
  );
  await d.execute(`
    const piece = document.getElementById('harness-piece');
    for (const element of piece.querySelectorAll('a, button, summary, div')) {
      if (/Read more|Pay|More|hover/.test(element.textContent)) element.click();
    }
  `);
  await d.execute("window.kestraneHarness.showSandboxedHtml(arguments[0]);", [
    hostileHtml,
  ]);
  await waitFor("the framed mail", () =>
    d.execute(`
      const frame = document.querySelector('iframe[title="Hostile mail"]');
      return !!frame && !!frame.contentDocument && frame.contentDocument.body.textContent.includes('Payment terms apply');
    `),
  );
  await d.execute(`
    const document2 = document.querySelector('iframe[title="Hostile mail"]').contentDocument;
    for (const element of document2.querySelectorAll('a:not([href^="https"]), summary, div')) element.click();
  `);
  await sleep(800);
  assert.deepEqual(await hostileRan(d), [null, null]);
  assert.equal(
    readFileSync(opened, "utf8"),
    "",
    "a hostile link reached the system's handler",
  );
  assert.equal(
    await d.execute(
      "return document.querySelector('iframe[title=\"Hostile mail\"]').getAttribute('sandbox');",
    ),
    "allow-same-origin",
  );
});

await test("openSafeLink hands https to the system's handler and refuses javascript:", async () => {
  writeFileSync(opened, "");
  const d = await session();
  await withHarness(d);
  const refused = await d.executeAsync(
    "const done = arguments[arguments.length - 1]; window.kestraneHarness.openSafeLink(arguments[0]).then(done, (e) => done(String(e)));",
    ["javascript:window.hostileRan = 'openSafeLink'"],
  );
  assert.equal(refused, false);
  const opening = await d.executeAsync(
    "const done = arguments[arguments.length - 1]; window.kestraneHarness.openSafeLink(arguments[0]).then(done, (e) => done(String(e)));",
    ["https://example.com/help?from=client"],
  );
  assert.equal(opening, true);
  const lines = await waitFor(
    "the recorded link",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length > 0 ? got : null;
    },
    10000,
  );
  assert.deepEqual(lines, ["https://example.com/help?from=client"]);
  assert.equal(await d.execute("return window.hostileRan ?? null;"), null);
});

await test("F5 on a signed-in page refetches its data without reloading the page", async () => {
  const address = new URL(apiOrigin);
  track(
    spawn(
      process.execPath,
      [serviceScript, "--port", address.port, "--host", address.hostname],
      { stdio: "ignore" },
    ),
  );
  await waitFor(
    "the local service",
    async () => (await fetch(`${apiOrigin}/health`)).ok,
  );
  const signIn = await fetch(`${apiOrigin}/api/security/authentication_token`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({
      email: "demo@kestrane.test",
      password: "demo-password",
    }),
  });
  const { token } = await signIn.json();
  assert.ok(token, `signing in answered ${signIn.status}`);
  const d = await session();
  await d.execute("localStorage.setItem('qv_jwt', arguments[0]);", [token]);
  await d.navigate("app://localhost/dashboard");
  await waitFor(
    "the signed-in page",
    () => d.execute("return !!document.querySelector('.app-topbar');"),
    20000,
  );
  await sleep(1000);
  await d.execute("window.__sameDocument = true;");
  const requests = async () =>
    (await (await fetch(`${apiOrigin}/__test/requests`)).json()).length;
  const before = await requests();

  await pressKey(d, "\uE035");
  await waitFor(
    "the refetched data",
    async () => (await requests()) > before,
    10000,
  );
  await sleep(500);
  assert.equal(
    await d.execute("return window.__sameDocument === true;"),
    true,
    "the page was reloaded",
  );
});

stopAll();
const failures = writeJunit(junitPath, "desktop-client", results);
process.exit(failures === 0 ? 0 : 1);
