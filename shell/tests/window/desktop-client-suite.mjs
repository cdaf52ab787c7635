// The client's desktop integration in the real window: the title bar the client
// draws (window buttons, drag, menus), paste from the system clipboard and links
// opened with the system's handler. Started by scripts/suites/46-desktop-client.sh
// inside Xvfb with a window manager; every process it starts is stopped by its
// id, also on failure.
//
//   node desktop-client-suite.mjs <shell-binary> <junit-output> <local-service-script>
//   environment: API_ORIGIN, the service address the client was built with
import { execFileSync, spawn } from "node:child_process";
import {
  existsSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { createRequire } from "node:module";
import { deflateSync } from "node:zlib";
import { tmpdir } from "node:os";
import { createServer } from "node:net";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import assert from "node:assert/strict";

import {
  Driver,
  afterUserPress,
  alive,
  freePort,
  invoke,
  invokePressed,
  kill,
  ready,
  runCase,
  Skipped,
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

// DESKTOP_CASES (a pattern) runs only the cases whose names match it; DESKTOP_SKIP (a
// pattern) leaves out those whose names match it.
const only = process.env.DESKTOP_CASES ? new RegExp(process.env.DESKTOP_CASES) : null;
const skip = process.env.DESKTOP_SKIP ? new RegExp(process.env.DESKTOP_SKIP) : null;
const test = (name, body) =>
  (only !== null && !only.test(name)) || skip?.test(name)
    ? Promise.resolve()
    : runCase(results, name, body);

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

// Clicks through WebDriver, as a user's pointer would. WebDriver's click does not reach the
// window as input, so a harmless key (Shift) is pressed through X first: the press the shell
// asks of clipboard reads and opened addresses, which a user's own click would be.
async function click(d, using, value) {
  const element = await waitFor(
    value,
    () => find(d, using, value).catch(() => null)
  );
  execFileSync("xdotool", ["key", "--clearmodifiers", "shift"]);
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
  const id = await waitFor("the managed window", () => windowId());
  await click(d, ...byLabel("Maximise"));
  await waitFor(
    "the maximised state",
    () => /_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id))
  );
  await waitFor("the restore glyph", () =>
    d.execute(
      "return !!document.querySelector('.qv-titlebar button[aria-label=\"Restore\"]');",
    ),
  );
  await click(d, ...byLabel("Restore"));
  await waitFor(
    "the restored state",
    () => !/_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id))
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
    () => /Iconic|_NET_WM_STATE_HIDDEN/.test(netState(id))
  );
  assert.deepEqual(await invoke(d, "window.unminimize"), { value: null });
  await waitFor("the window back", () => /Normal/.test(netState(id)));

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
    }
  );
});

await test("pressing on the title bar's free area and moving the pointer drags the window", async () => {
  const d = await session();
  const id = await waitFor("the managed window", () => windowId());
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
  // The window manager may take the last motions a moment later: wait until
  // the window has moved and then stayed where it is for a while.
  let last = before;
  let still = 0;
  const after = await waitFor(
    "the moved window at rest",
    () => {
      const now = position(id);
      still = now.x === last.x && now.y === last.y ? still + 1 : 0;
      last = now;
      return still >= 3 && (now.x !== before.x || now.y !== before.y) ? now : null;
    }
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
  const id = await waitFor("the managed window", () => windowId());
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
    () => /_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id))
  );
  // The window manager settles the maximised frame, and the click count starts
  // afresh, before the next double click.
  await sleep(1200);
  await doubleClick();
  await waitFor(
    "the restored state",
    () => !/_NET_WM_STATE_MAXIMIZED_VERT/.test(netState(id))
  );
});

await test("on a nested route the title bar's icon and the page's icons load", async () => {
  const d = await session();
  await d.navigate("app://localhost/auth/login");
  await waitFor("the nested page's title bar", () => d.execute("return !!document.querySelector('#app-titlebar .qv-titlebar-icon');"));
  const icon = await waitFor("the loaded icon", () =>
    d.execute(
      "const img = document.querySelector('.qv-titlebar-icon');" +
        "return img.complete && img.naturalWidth > 0 ? img.src : null;",
    ));
  assert.equal(icon, "app://localhost/favicon.svg");
  const links = await d.execute(
    "return Promise.all([...document.querySelectorAll('link[rel~=icon]')].map(async (link) => [link.href, (await fetch(link.href)).status]));",
  );
  assert.ok(links.length >= 1, "no icon links");
  for (const [href, status] of links) {
    assert.match(href, /^app:\/\/localhost\/[^/]+$/, `${href} is not at the root`);
    assert.equal(status, 200, `${href} answered ${status}`);
  }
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
    async () => (await invokePressed(d, "clipboard.read_text")).value === text
  );
  await d.execute(
    "const field = document.createElement('input'); field.id = 'paste-target'; field.style.cssText = 'position:fixed;top:60px;left:20px;z-index:3000';" +
      "document.body.append(field); field.focus();",
  );
  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Paste"));
  await waitFor(
    "the pasted text",
    () => d.execute("return document.getElementById('paste-target').value;")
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
  const clipboard = async () => (await invokePressed(d, "clipboard.read_text")).value;

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Select All"));
  assert.deepEqual(await field(), { value: text, start: 0, end: text.length });

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Copy"));
  await waitFor(
    "the copied text",
    async () => (await clipboard()) === text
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
    async () => (await clipboard()) === "something else"
  );
  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Cut"));
  await waitFor(
    "the cut field",
    async () => (await field()).value === ""
  );
  await waitFor("the cut text", async () => (await clipboard()) === text);

  await click(d, ...menuNamed("Edit"));
  await click(d, ...entryNamed("Undo"));
  await waitFor(
    "the restored field",
    async () => (await field()).value === text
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
    }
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
    rmSync(out, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
  return harnessScript;
}

async function withHarness(d) {
  await d.execute(await harnessCode());
  await waitFor(
    "the harness",
    () => d.execute("return !!window.kestraneHarness;")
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
  // As a press of the user would: the shell opens nothing without one.
  const opening = await afterUserPress(
    d,
    "return window.kestraneHarness.openSafeLink(arguments[0]);",
    ["https://example.com/help?from=client"],
  );
  assert.deepEqual(opening, { value: true });
  const lines = await waitFor(
    "the recorded link",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length > 0 ? got : null;
    }
  );
  assert.deepEqual(lines, ["https://example.com/help?from=client"]);
  assert.equal(await d.execute("return window.hostileRan ?? null;"), null);
});

// Signs the demo user in through the local service and opens the dashboard in the window.
// The demo user's token from the local service (started when it is not running yet).
async function serviceToken() {
  const address = new URL(apiOrigin);
  if (!(await fetch(`${apiOrigin}/health`).then((answer) => answer.ok).catch(() => false))) {
    track(spawn(process.execPath, [serviceScript, "--port", address.port, "--host", address.hostname], { stdio: "ignore" }));
    await waitFor("the local service", async () => (await fetch(`${apiOrigin}/health`).catch(() => null))?.ok === true);
  }
  const signIn = await fetch(`${apiOrigin}/api/security/authentication_token`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: "demo@kestrane.test", password: "demo-password" }),
  });
  const { token } = await signIn.json();
  assert.ok(token, `signing in answered ${signIn.status}`);
  return token;
}

async function signedInSession() {
  const token = await serviceToken();
  const d = await session();
  await d.execute("localStorage.setItem('qv_jwt', arguments[0]);", [token]);
  await d.navigate("app://localhost/dashboard");
  await waitFor("the signed-in page", () => d.execute("return !!document.querySelector('.app-topbar');"));
  return d;
}

await test("signed in, the title bar drags the window at every width", async () => {
  const d = await signedInSession();
  // A list page, whose frame holds still while the window changes size.
  await d.navigate("app://localhost/account");
  await waitFor("the account list", () => d.execute("return !!document.querySelector('#app-titlebar .qv-titlebar-drag');"));
  const id = await waitFor("the managed window", () => windowId());
  for (const width of [1280, 1024, 900]) {
    execFileSync("xdotool", ["windowsize", id, String(width), "760"]);
    await waitFor(`the page at ${width} px`, () => d.execute("return window.innerWidth === arguments[0];", [width]));
    await sleep(300);
    // The first point of the drag area, left to right, that is the free title bar itself.
    const area = await d.execute(
      "const region = document.querySelector('#app-titlebar .qv-titlebar-drag');" +
        "const box = region.getBoundingClientRect(); const y = Math.round(box.top + box.height / 2);" +
        "for (let x = Math.ceil(box.left) + 2; x < box.right; x += 4) {" +
        "  const hit = document.elementFromPoint(x, y);" +
        "  if (hit && hit.closest('[data-kestrane-drag-region]') && !hit.closest('button, a, input')) return {x, y};" +
        "}" +
        "return null;",
    );
    assert.ok(area, `no free title bar at ${width} px`);
    const before = position(id);
    const start = { x: before.x + area.x, y: before.y + area.y };
    execFileSync("xdotool", ["mousemove", String(start.x), String(start.y), "mousedown", "1"]);
    for (let step = 1; step <= 6; step += 1) {
      execFileSync("xdotool", ["mousemove", String(start.x + step * 5), String(start.y + step * 5)]);
      await sleep(30);
    }
    execFileSync("xdotool", ["mouseup", "1"]);
    await waitFor(`the window moved at ${width} px`, () => {
      const now = position(id);
      return now.x !== before.x || now.y !== before.y;
    });
  }
});

await test("a menu entry under the real pointer loads its page's code, and the press asks for the list once", async () => {
  const d = await signedInSession();
  await d.navigate("app://localhost/pos/registers");
  await waitFor("the registers", () => d.execute("return !!document.querySelector('.pos-register-card');"));
  const id = await waitFor("the managed window", () => windowId());
  // The pointer rests where an earlier case left it, which a panel may open under; it waits
  // in the display's far corner, away from every menu, until the case moves it.
  const [displayWidth, displayHeight] = execFileSync("xdotool", ["getdisplaygeometry"], { encoding: "utf8" })
    .trim()
    .split(/\s+/)
    .map(Number);
  execFileSync("xdotool", ["mousemove", String(displayWidth - 1), String(displayHeight - 1)]);
  const entry = '.app-panel a.app-menu-link[href="/documents/invoice"]';
  const sections = await d.execute("return document.querySelectorAll('.app-topbar-sections .app-topbar-section').length;");
  let shown = false;
  for (let index = 0; index < sections && !shown; index += 1) {
    await d.execute("document.querySelectorAll('.app-topbar-sections .app-topbar-section')[arguments[0]].click();", [index]);
    await waitFor("the section's panel", () =>
      d.execute(
        "return document.querySelectorAll('.app-topbar-sections .app-topbar-section')[arguments[0]].getAttribute('aria-expanded') === 'true' && !!document.querySelector('.app-panel');",
        [index],
      ),
    );
    shown = await d.execute("const found = document.querySelector(arguments[0]); return !!found && found.getClientRects().length > 0;", [entry]);
  }
  assert.ok(shown, "no section shows the invoice list's entry");
  const reads = async () =>
    (await (await fetch(`${apiOrigin}/__test/requests`)).json()).filter(
      (logged) => logged.method === "GET" && logged.path === "/api/v1/documents",
    ).length;
  // The window's timing list leaves out app:// loads; the loader's module links name them.
  const codeLoaded = () =>
    d.execute(
      "return [...document.querySelectorAll('link[rel=modulepreload]')].some((link) => /documentListStart-|DocumentStatusBadge-/.test(link.getAttribute('href')));",
    );
  assert.equal(await codeLoaded(), false, "the list's code was there before the pointer came");
  const before = await reads();

  const box = await d.execute(
    "const found = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: Math.round(found.left + found.width / 2), y: Math.round(found.top + found.height / 2) };",
    [entry],
  );
  const origin = position(id);
  execFileSync("xdotool", ["mousemove", String(origin.x + box.x), String(origin.y + box.y)]);
  await waitFor("the list's code, loaded under the pointer", codeLoaded);
  await sleep(500);
  assert.equal(await reads(), before, "resting on the entry asked for the list");

  execFileSync("xdotool", ["click", "1"]);
  await waitFor("the invoice list's rows", () => d.execute("return !!document.querySelector('main .qv-table tbody tr td a');"));
  await sleep(500);
  assert.equal(await reads(), before + 1, "the press did not ask for the list exactly once");
});

await test("the dashboard's charts are drawn in the real web view", async () => {
  const d = await signedInSession();
  // The chart library marks each canvas it has drawn on.
  await waitFor("every chart of the dashboard drawn", () =>
    d.execute(
      "const charts = [...document.querySelectorAll('main canvas')]; return charts.length > 0 && charts.every((canvas) => '$chartjs' in canvas && canvas.width > 0);",
    ),
  );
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
  );
  await sleep(1000);
  await d.execute("window.__sameDocument = true;");
  const requests = async () =>
    (await (await fetch(`${apiOrigin}/__test/requests`)).json()).length;
  const before = await requests();

  await pressKey(d, "\uE035");
  await waitFor(
    "the refetched data",
    async () => (await requests()) > before
  );
  await sleep(500);
  assert.equal(
    await d.execute("return window.__sameDocument === true;"),
    true,
    "the page was reloaded",
  );
});

// The web application's own address the client was built with (make's WEB_APP_ORIGIN).
const webAppOrigin = (
  process.env.WEB_APP_ORIGIN ?? `http://127.0.0.1:${process.env.WEB_PORT ?? "4173"}`
).replace(/\/+$/, "");

// A fresh local service of this suite's own, reset.
async function freshService() {
  const address = new URL(apiOrigin);
  if (!(await fetch(`${apiOrigin}/health`).then((answer) => answer.ok).catch(() => false))) {
    track(spawn(process.execPath, [serviceScript, "--port", address.port, "--host", address.hostname], { stdio: "ignore" }));
    await waitFor("the local service", async () => (await fetch(`${apiOrigin}/health`).catch(() => null))?.ok === true);
  }
  await fetch(`${apiOrigin}/__test/reset`, { method: "POST" });
}

await test("Register opens the web application's own registration, and the account made there signs the window in", async () => {
  await freshService();
  writeFileSync(opened, "");
  const d = await session();
  await d.execute("localStorage.clear(); sessionStorage.clear();");
  await d.navigate("app://localhost/auth/login");
  await click(d, "xpath", "//button[normalize-space()='Register']");
  const [url] = await waitFor(
    "the recorded registration address",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length > 0 ? got : null;
    }
  );
  assert.ok(url.startsWith(`${webAppOrigin}/auth/register?handoff=`), url);
  assert.notEqual(new URL(url).origin, new URL(apiOrigin).origin);
  // The code the window shows is what ties the browser's account to this window.
  const code = await waitFor(
    "the hand-off code in the window",
    () => d.execute("return document.querySelector('[data-testid=handoff-code]')?.textContent || null;")
  );

  // The browser side, served as `make run` serves it.
  const web = new URL(url);
  track(
    spawn(
      process.execPath,
      [join(webRoot, "scripts/serve-dist.mjs"), "--port", web.port, "--host", web.hostname, "--dir", join(webRoot, "dist")],
      { stdio: "ignore" },
    ),
  );
  await waitFor("the served client", async () => (await fetch(`${web.origin}/`).catch(() => null))?.ok === true);
  const { chromium } = createRequire(join(webRoot, "package.json"))("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
  });
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.getByLabel("First name").fill("Hal");
    await page.getByLabel("Last name").fill("Window");
    await page.getByLabel("Email").fill("hal.window@example.test");
    await page.getByLabel("Password", { exact: true }).fill("secret1");
    await page.getByLabel("Confirm").fill("secret1");
    await page.getByLabel("I agree to the").check();
    await page.getByLabel("Code shown in the desktop app").fill(code);
    await page.getByRole("button", { name: "Create account" }).click();
    await page.getByRole("link", { name: "Click here to verify your email" }).click();
    await page.getByRole("heading", { name: "Email verified" }).waitFor();
  } finally {
    await browser.close();
  }

  // The window's next poll (every 8 s) finds the hand-off ready and signs itself in.
  await waitFor(
    "the window signed in",
    () => d.execute("return location.pathname === '/onboarding/company' && !!localStorage.getItem('qv_jwt');"),
    25000,
  );
  assert.equal(await d.execute("return sessionStorage.getItem('qv_signup_handoff');"), null);
});

// The free tools in the window: a generator's PDF goes to the downloads folder, and the
// plain links between the tools stay inside the window.
async function typeInto(d, using, value, text) {
  const element = await waitFor(value, () => find(d, using, value).catch(() => null));
  await d.request("POST", `${d.session}/element/${element}/value`, { text });
}

const pageText = (d) => d.execute("return document.body.innerText;");

/** waitFor that, when it gives up, also says where the window is and what it shows (a dialog first). */
async function waitShowing(d, what, check, timeoutMs) {
  try {
    return await waitFor(what, check, timeoutMs);
  } catch (error) {
    const shown = await d
      .execute(
        "const top = document.querySelector('[role=dialog]') ?? document.body; return location.href + ' | ' + top.innerText.slice(0, 600);",
      )
      .catch((cause) => `(the page did not answer: ${cause.message})`);
    throw new Error(`${error.message}; the window shows ${JSON.stringify(shown)}`);
  }
}

/**
 * Opens a row's action menu by its button (an XPath) and waits for the menu. A list that is
 * drawn again right after its first answers (a fresh profile's first visit) can close a menu
 * opened in between: the button is pressed again while it says its menu is closed, and only then.
 */
async function openRowMenu(d, button) {
  await waitFor("the row's action menu", async () => {
    const state = await d.execute(
      "const button = document.evaluate(arguments[0], document, null, 9, null).singleNodeValue;" +
        "return document.querySelector('[role=menu] [role=menuitem]') ? 'open' : button?.getAttribute('aria-expanded') ?? 'gone';",
      [button],
    );
    if (state === "open") return true;
    if (state === "false") await click(d, "xpath", button);
    return false;
  });
}

/** Opens an invoice in the editor. */
async function openInvoiceEditor(d, id) {
  await d.navigate(`app://localhost/documents/invoice/edit/${id}`);
  await waitShowing(d, "the editor", () => d.execute("return !!document.querySelector('#document-form-toolbar');"));
}

await test("a payment registered with a real double click books one payment, and a price typed 1.250,00 saves 1250", async () => {
  await freshService();
  const d = await signedInSession();
  const id = await waitFor("the managed window", () => windowId());
  const token = await d.execute("return localStorage.getItem('qv_jwt');");

  await d.navigate("app://localhost/documents/invoice");
  const rowActions =
    "//table//tbody//tr[.//*[normalize-space()='INV-1003']]//button[@aria-label='Actions']";
  await waitShowing(d, "the invoice INV-1003 in the list", () =>
    d.execute("return !!document.evaluate(arguments[0], document, null, 9, null).singleNodeValue;", [rowActions]),
  );
  await openRowMenu(d, rowActions);
  await click(d, "xpath", "//*[@role='menu']//*[@role='menuitem'][normalize-space()='Register payment']");
  await waitShowing(d, "the payment dialog's Register", () =>
    d.execute(
      "const button = [...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent.trim() === 'Register');" +
        "if (!button || button.disabled) return false; button.setAttribute('data-twice', ''); return true;",
    ),
  );
  const registers = async () =>
    (await (await fetch(`${apiOrigin}/__test/requests`)).json()).filter(
      (logged) => logged.method === "POST" && /-payments\/register\/\d+$/.test(logged.path),
    ).length;
  assert.equal(await registers(), 0);
  // Two presses of the real pointer 40 ms apart, as a quick double click.
  const point = await onScreen(d, id, "[data-twice]");
  execFileSync("xdotool", ["mousemove", String(point.x), String(point.y)]);
  await sleep(100);
  execFileSync("xdotool", ["click", "--repeat", "2", "--delay", "40", "1"]);
  await waitShowing(d, "the dialog closed after the payment", () =>
    d.execute("return !document.querySelector('[data-twice]');"),
  );
  assert.equal(await registers(), 1, "one payment for a double click");

  await d.navigate("app://localhost/product/edit/1");
  await waitShowing(d, "the product's sale price", () =>
    d.execute(
      "const label = [...document.querySelectorAll('label')].find((l) => l.textContent.trim() === 'Sale price');" +
        "const field = label?.control; if (!field || field.value === '') return false;" +
        "field.setAttribute('data-sale-price', ''); return true;",
    ),
  );
  const field = await find(d, "css selector", "[data-sale-price]");
  await d.request("POST", `${d.session}/element/${field}/clear`, {});
  await typeInto(d, "css selector", "[data-sale-price]", "1.250,00");
  assert.equal(await d.execute("return document.querySelector('[data-sale-price]').value;"), "1.250,00");
  await click(d, "xpath", "//button[normalize-space()='Save changes']");
  await waitFor("the saved sale price", async () => {
    const answer = await fetch(`${apiOrigin}/api/v1/products/1/form`, { headers: { Authorization: `Bearer ${token}` } });
    return answer.ok && (await answer.json()).product?.salePrice === 1250;
  });
});

await test("a document's PDF preview shows its pages in the real web view", async () => {
  const d = await signedInSession();
  // The 200-line draft invoice, previewed as the form holds it.
  await openInvoiceEditor(d, 1102);
  await click(d, "xpath", "//*[@id='document-form-toolbar']//button[normalize-space()='Preview']");
  await waitShowing(
    d,
    "the preview's pages",
    () =>
      d.execute(`
        const pages = [...document.querySelectorAll('.qv-pdf-preview canvas.qv-pdf-page')];
        const drawing = document.querySelector('.qv-pdf-preview [aria-busy="true"]');
        if (drawing || pages.length < 7) return false;
        // A drawn page has dark text on its white paper.
        const sample = pages[0].getContext('2d').getImageData(0, 0, pages[0].width, Math.min(pages[0].height, 400)).data;
        for (let i = 0; i < sample.length; i += 4) if (sample[i] < 128 && sample[i + 3] > 0) return true;
        return false;
      `),
    60000,
  );
  const shown = await d.execute(
    "return [...document.querySelectorAll('.qv-pdf-preview canvas.qv-pdf-page')].map((page) => page.getAttribute('aria-label'));",
  );
  assert.deepEqual(shown, Array.from({ length: shown.length }, (_, index) => `Page ${index + 1}`));
  assert.equal(shown.length, 7, "200 lines at 32 a page");
});

// The window's print dialog: a top-level GTK window titled "Print", found on the X display.
function printDialogIds() {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Print$"], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
    })
      .split("\n")
      .filter(Boolean);
  } catch {
    return [];
  }
}

await test("a document's PDF preview is saved into the downloads folder and its drawn pages are sent to the window's print", async () => {
  const downloads = mkdtempSync(join(tmpdir(), "preview-downloads-"));
  const userDirs = join(process.env.XDG_CONFIG_HOME ?? tmpdir(), "user-dirs.dirs");
  writeFileSync(userDirs, `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  try {
    const d = await signedInSession();
    await openInvoiceEditor(d, 1102);
    await click(d, "xpath", "//*[@id='document-form-toolbar']//button[normalize-space()='Preview']");
    const printButton = "//div[contains(@class,'modal-footer')]//button[normalize-space()='Print']";
    await waitShowing(
      d,
      "the drawn pages and an enabled Print",
      () =>
        d.execute(
          "const b = document.evaluate(arguments[0], document, null, 9, null).singleNodeValue; return !!b && !b.disabled && document.querySelectorAll('.qv-pdf-preview canvas.qv-pdf-page').length === 7;",
          [printButton],
        ),
      60000,
    );

    await click(d, "xpath", "//div[contains(@class,'modal-footer')]//a[normalize-space()='Download']");
    const saved = join(downloads, "preview.pdf");
    await waitFor("the saved preview", () => existsSync(saved) && statSync(saved).size > 0, 15000);
    assert.equal(readFileSync(saved).subarray(0, 5).toString("latin1"), "%PDF-");
    assert.deepEqual(readdirSync(downloads), ["preview.pdf"]);

    assert.deepEqual(printDialogIds(), [], "no print dialog before Print is pressed");
    // Count the page's print requests, passing each on to the window, and what the page
    // prints at that moment.
    await d.execute(
      "window.__printRequests = 0; const print = window.print.bind(window);" +
        "window.print = () => { window.__printRequests += 1; window.__printedPictures = document.documentElement.classList.contains('qv-pdf-printing') ? document.querySelectorAll('.qv-pdf-print img').length : 0; print(); };",
    );
    await click(d, "xpath", printButton);
    // The print starts with the drawn pages as all the page prints.
    await waitFor("the print request with the 7 drawn pages", () =>
      d.execute("return window.__printRequests === 1 && window.__printedPictures === 7;"),
    );
    // The window's print dialog, where the display shows one (under Xvfb it has not so far).
    const dialog = await waitFor("the window's print dialog", () => printDialogIds()[0] ?? null, 10000).catch(
      () => null,
    );
    if (dialog !== null) {
      execFileSync("xdotool", ["windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Escape"]);
      await waitFor("the print dialog closed", () => printDialogIds().length === 0);
    } else {
      console.log("note: the print was started with the 7 drawn pages; no print dialog window showed on this display");
    }
    // The print is over: the page prints its whole self again and the preview stays open.
    await waitFor("the page back from printing", () =>
      d.execute(
        "return !document.documentElement.classList.contains('qv-pdf-printing') && !document.querySelector('.qv-pdf-print') && !!document.querySelector('.qv-pdf-preview');",
      ),
    );
    assert.equal(await d.execute("return window.__printRequests;"), 1, "one print for one press");
  } finally {
    rmSync(userDirs, { force: true });
    rmSync(downloads, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});

// The page of a program run without the automation switch, read through WebKit's inspector
// server (WEBKIT_INSPECTOR_HTTP_SERVER): only to find what to press and to see the page's
// state. Every press goes through X, as a user's would, and WebKit treats the page as any
// user's page (under WebDriver it never asks the window to print).
class InspectedPage {
  static async connect(port) {
    const listing = await waitFor("the inspector's page list", async () => {
      const text = await (await fetch(`http://127.0.0.1:${port}/`)).text();
      return /ws=' \+ window\.location\.host \+ '([^']+\/WebPage)'/.exec(text)?.[1];
    });
    const page = new InspectedPage(new WebSocket(`ws://127.0.0.1:${port}${listing}`));
    await waitFor("the inspector's page target", () => page.target);
    return page;
  }
  constructor(socket) {
    this.socket = socket;
    this.next = 0;
    this.answers = new Map();
    socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.method === "Target.targetCreated") this.target = message.params.targetInfo.targetId;
      if (message.method !== "Target.dispatchMessageFromTarget") return;
      const answer = JSON.parse(message.params.message);
      this.answers.get(answer.id)?.(answer);
    };
  }
  // The value of a script expression. A page held in a modal print dialog answers nothing:
  // the limit is short, and the caller's waitFor asks again.
  evaluate(expression) {
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error("the page did not answer within 5 s")), 5000);
      this.answers.set(id, (answer) => {
        clearTimeout(timer);
        this.answers.delete(id);
        const result = answer.result;
        if (answer.error || result.wasThrown) reject(new Error(JSON.stringify(answer.error ?? result.result)));
        else resolve(result.result.value);
      });
      const message = JSON.stringify({ id, method: "Runtime.evaluate", params: { expression, returnByValue: true } });
      this.socket.send(JSON.stringify({ id, method: "Target.sendMessageToTarget", params: { targetId: this.target, message } }));
    });
  }
  close() {
    this.socket.close();
  }
}

// Notes, in the page's capture phase, where each click of the page went ("button <its text>" or
// the element's tag), so that a case can tell a press the page never saw from one it took.
const noteClicks = `(() => {
  if (!window.__clicksSeen) {
    window.__clicksSeen = [];
    document.addEventListener("click", (event) => {
      const target = event.target instanceof Element ? event.target : null;
      const button = target && target.closest("button");
      window.__clicksSeen.push(button ? "button " + button.textContent.trim() : target ? target.tagName.toLowerCase() : "nothing");
    }, true);
  }
  return true;
})()`;

// The centre of the enabled button found by an XPath, scrolled into view, in window pixels.
function buttonCentre(xpath) {
  return `(() => {
    const button = document.evaluate(${JSON.stringify(xpath)}, document, null, 9, null).singleNodeValue;
    if (!button || button.disabled) return null;
    button.scrollIntoView({ block: "center" });
    const box = button.getBoundingClientRect();
    return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
  })()`;
}

await test("Print in a document's PDF preview opens the window's print dialog in the program run as a user runs it", async () => {
  const token = await serviceToken();
  const inspector = await freePort();
  track(
    spawn(shell, [], {
      env: { ...process.env, WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${inspector}` },
      stdio: "ignore",
    }),
  );
  const page = await InspectedPage.connect(inspector);
  try {
    await waitFor("the client's first page", () =>
      page.evaluate("location.origin === 'app://localhost' && document.readyState === 'complete'"),
    );
    const openDocument = `localStorage.setItem('qv_jwt', ${JSON.stringify(token)}); location.href = 'app://localhost/documents/invoice/edit/1102'; true`;
    await page.evaluate(openDocument);
    // The first page starts with the session the last case left in the shared profile, and its
    // end of that session (a sign-out, a refused refresh) can come after the token was stored
    // and the document asked for, and send the window to sign-in. Stored and asked for again
    // while the window settles on a sign-in page; the document counts as open once its editor
    // shows, not when the address names it (a page without a session moves on to sign-in).
    let openedAt = Date.now();
    await waitFor("the document's editor", async () => {
      const where = await page.evaluate(
        "location.pathname + ' ' + document.readyState + (document.getElementById('document-form-toolbar') ? ' editor' : '')",
      );
      if (where.startsWith("/documents/invoice/edit/1102 ") && where.endsWith(" editor")) return true;
      if (where.startsWith("/auth/") && where.endsWith(" complete") && Date.now() - openedAt >= 2000) {
        await page.evaluate(openDocument);
        openedAt = Date.now();
      }
      throw new Error(`the window shows ${where}`);
    });
    const id = await waitFor("the managed window", () => windowId());
    const press = (point) =>
      execFileSync("xdotool", ["mousemove", "--window", id, String(point.x), String(point.y), "click", "1"]);
    // Preview is pressed once the editor of the document shows it enabled at a place that held
    // still since the last look (the editor has settled). The page notes where each click went:
    // a press it took on Preview is not made again while the preview is being made, only when
    // the page showed why it made none; a press that went elsewhere, or that the page has not
    // seen, is made again a few seconds on. A wait that gives up says what the page showed and
    // where the last presses went.
    const previewButton = "//*[@id='document-form-toolbar']//button[normalize-space()='Preview']";
    const shown = `JSON.stringify((() => {
      const button = document.evaluate(${JSON.stringify(previewButton)}, document, null, 9, null).singleNodeValue;
      return {
        page: location.pathname,
        preview: !!document.querySelector(".qv-pdf-preview"),
        button: !button ? "missing" : button.getAttribute("aria-busy") ? "busy" : button.disabled ? "disabled" : "enabled",
        alerts: [...document.querySelectorAll(".alert")].map((alert) => alert.textContent.trim()),
        clicks: window.__clicksSeen || [],
      };
    })())`;
    const presses = [];
    let lastCentre = null;
    await waitFor("the preview", async () => {
      await page.evaluate(noteClicks);
      const state = JSON.parse(await page.evaluate(shown));
      if (state.preview) return true;
      const centre = state.button === "enabled" ? await page.evaluate(buttonCentre(previewButton)) : null;
      const settled = centre !== null && lastCentre !== null && centre.x === lastCentre.x && centre.y === lastCentre.y;
      lastCentre = centre;
      const last = presses.at(-1);
      const taken = last !== undefined && state.clicks.slice(last.clicksBefore).includes("button Preview");
      // A press the page took makes the preview (the button is busy meanwhile) or shows why not;
      // none is made within a few seconds of the last.
      const again = (!taken || state.alerts.length > 0) && Date.now() - last?.at >= 5000;
      if (settled && (last === undefined || again)) {
        press(centre);
        presses.push({ at: Date.now(), clicksBefore: state.clicks.length });
      }
      const { clicks, ...rest } = state;
      throw new Error(
        `${presses.length} press(es) so far, the page's last clicks ${JSON.stringify(clicks.slice(-5))}; it shows ${JSON.stringify(rest)}`,
      );
    });
    const printButton = "//div[contains(@class,'modal-footer')]//button[normalize-space()='Print']";
    await waitFor("the 7 drawn pages", () =>
      page.evaluate("document.querySelectorAll('.qv-pdf-preview canvas.qv-pdf-page').length === 7"),
    );
    assert.deepEqual(printDialogIds(), [], "no print dialog before Print is pressed");
    press(await waitFor("an enabled Print", () => page.evaluate(buttonCentre(printButton))));
    const dialog = await waitFor("the window's print dialog", () => printDialogIds()[0] ?? null);
    execFileSync("xdotool", ["windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Escape"]);
    await waitFor("the print dialog closed", () => printDialogIds().length === 0);
    // Cancelled, the print is over: the page prints its whole self again, the preview stays open
    // and Print can be pressed again.
    await waitFor("the page back from printing", () =>
      page.evaluate(
        "!document.documentElement.classList.contains('qv-pdf-printing') && !document.querySelector('.qv-pdf-print') && !!document.querySelector('.qv-pdf-preview')",
      ),
    );
    press(await waitFor("Print enabled again", () => page.evaluate(buttonCentre(printButton))));
    const again = await waitFor("the print dialog again", () => printDialogIds()[0] ?? null);
    execFileSync("xdotool", ["windowactivate", "--sync", again, "key", "--clearmodifiers", "Escape"]);
    await waitFor("the second print dialog closed", () => printDialogIds().length === 0);
  } finally {
    page.close();
  }
});

await test("a free generator's PDF is saved into the downloads folder from the real window", async () => {
  const downloads = mkdtempSync(join(tmpdir(), "free-downloads-"));
  const userDirs = join(process.env.XDG_CONFIG_HOME ?? tmpdir(), "user-dirs.dirs");
  writeFileSync(userDirs, `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  try {
    await freshService();
    const d = await session();
    await d.navigate("app://localhost/invoice-generator");
    await typeInto(d, "css selector", 'input[placeholder="What you sold"]', "Harbour survey");
    await typeInto(d, "css selector", 'input[aria-label="Unit price"]', "120");
    await waitFor("the line total", async () => (await pageText(d)).includes("$120.00"));
    // The service's drawing, measured and shown without scripts in the web view.
    await click(d, "xpath", "//button[normalize-space()='Preview']");
    await waitFor(
      "the drawn preview",
      () =>
        d.execute(`
          const frame = document.querySelector('iframe[title="Your invoice"]');
          const body = frame && frame.contentDocument && frame.contentDocument.body;
          return !!body && body.innerText.includes("Harbour survey") && frame.offsetWidth === 794;
        `)
    );
    await click(d, "xpath", "//div[contains(@class,'modal-body')]//button[normalize-space()='Close']");
    await click(d, "xpath", "//button[normalize-space()='Download the PDF']");
    const saved = join(downloads, "INV-0001.pdf");
    await waitFor(
      "the saved PDF",
      () => existsSync(saved) && statSync(saved).size > 0 && readdirSync(downloads).length === 1,
      15000,
    );
    assert.equal(readFileSync(saved).subarray(0, 5).toString("latin1"), "%PDF-");
    await waitFor("the toast", async () => (await pageText(d)).includes("Your invoice is downloaded."));
    assert.match(await pageText(d), /That is your invoice\. Want the next one to be easier\?/);
    assert.equal(await d.execute("return location.href;"), "app://localhost/invoice-generator");
  } finally {
    rmSync(userDirs, { force: true });
    rmSync(downloads, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});

await test("the HSN finder's link opens the GST calculator inside the window, not outside", async () => {
  writeFileSync(opened, "");
  await freshService();
  const d = await session();
  await d.navigate("app://localhost/hsn-code-finder");
  await typeInto(d, "css selector", "#hsn-search", "rice");
  await click(d, "xpath", "//button[contains(normalize-space(), '10063010')]");
  await waitFor("the inherited rate", async () => (await pageText(d)).includes("which it falls under"));
  await click(d, "xpath", "//a[normalize-space()='Calculate GST at 5%']");
  await waitFor(
    "the GST calculator",
    async () => (await d.execute("return location.href;")) === "app://localhost/gst-calculator?rate=5"
  );
  await waitFor(
    "the rate from the link",
    () => d.execute("return document.querySelector('input[value=\"5\"]') !== null;")
  );
  await sleep(500);
  assert.equal(readFileSync(opened, "utf8"), "", "the link went to the system's handler");
});

// A picture of 2 x 2 red pixels, uploaded from the window as a person's file would be.
const redPng = (() => {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(2, 0);
  header.writeUInt32BE(2, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const line = [0, 255, 0, 0, 255, 0, 0];
  const pixels = deflateSync(Buffer.from([...line, ...line]));
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", pixels),
    chunk("IEND", Buffer.alloc(0)),
  ]).toString("base64");
})();

// Page coordinates of an element's middle on the screen, for the real pointer.
async function onScreen(d, id, selector) {
  const point = await d.execute(
    "const box = document.querySelector(arguments[0]).getBoundingClientRect();" +
      "return {x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2)};",
    [selector],
  );
  const frame = position(id);
  return { x: frame.x + point.x, y: frame.y + point.y };
}

// Presses on one element, moves in small steps onto another and lets go, with the X pointer.
async function dragOnScreen(d, id, from, to) {
  const start = await onScreen(d, id, from);
  execFileSync("xdotool", ["mousemove", String(start.x), String(start.y), "mousedown", "1"]);
  for (let step = 1; step <= 4; step += 1) {
    execFileSync("xdotool", ["mousemove", String(start.x + step * 3), String(start.y + step * 3)]);
    await sleep(50);
  }
  // Measured once the drag is under way: starting it can change the page.
  const end = await onScreen(d, id, to);
  for (let step = 1; step <= 10; step += 1) {
    const x = Math.round(start.x + ((end.x - start.x) * step) / 10);
    const y = Math.round(start.y + ((end.y - start.y) * step) / 10);
    execFileSync("xdotool", ["mousemove", String(x), String(y)]);
    await sleep(50);
  }
  await sleep(200);
  execFileSync("xdotool", ["mouseup", "1"]);
}

await test("the e-mail designer takes a tile dragged with the real pointer, and its pictures come from the service", async () => {
  await freshService();
  const d = await signedInSession();
  const id = await waitFor("the managed window", () => windowId());
  await d.navigate("app://localhost/settings/email-design-editor/3");
  await waitFor(
    "the designer",
    () => d.execute("return !!document.querySelector('[data-testid=\"email-canvas-body\"]');"),
    30000,
  );
  await click(d, "xpath", "//button[contains(@class,'accordion-button') and normalize-space()='Content']");
  await waitFor("the content tiles", () => d.execute("return !!document.querySelector('[data-block-tile=image]');"));
  await dragOnScreen(d, id, "[data-block-tile=image]", "[data-testid=email-canvas-body]");
  await waitFor(
    "the image block on the canvas",
    () => d.execute("return document.querySelectorAll('.email-canvas__row [data-block-type=image]').length === 1;")
  );

  // The picture chosen in the image block's panel goes up to the service and back into the block.
  await d.execute("document.querySelector('.email-canvas__row [data-block-type=image]').click();");
  await waitFor("the upload field", () => d.execute("return !!document.querySelector('[data-testid=image-upload-input]');"));
  await d.execute(
    `const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
     const files = new DataTransfer();
     files.items.add(new File([bytes], 'red.png', { type: 'image/png' }));
     const input = document.querySelector('[data-testid=image-upload-input]');
     input.files = files.files;
     input.dispatchEvent(new Event('change', { bubbles: true }));`,
    [redPng],
  );
  const shownAt = await waitFor(
    "the uploaded picture on the canvas",
    () =>
      d.execute(
        "const picture = document.querySelector('.email-canvas__row [data-block-type=image] img');" +
          "return picture && picture.complete && picture.naturalWidth === 2 ? picture.src : null;",
      )
  );
  assert.match(shownAt, new RegExp(`^${apiOrigin.replace(/[.]/g, "\\.")}/storage/editor-images/[0-9a-f-]+\\.png$`));

  // Saved, the exported mail names the picture on the service's origin, where it is served.
  await click(d, "xpath", "//button[normalize-space()='Save']");
  await waitFor("the saved notice", async () => (await pageText(d)).includes("Template saved!"));
  const { html } = await (await fetch(`${apiOrigin}/__test/email-designs/3/html`)).json();
  const sources = [...html.matchAll(/<img\b[^>]*?\ssrc="([^"]+)"/g)].map((found) => found[1]);
  assert.deepEqual(sources, [shownAt], html);
  const served = await fetch(shownAt);
  assert.equal(served.headers.get("content-type"), "image/png");
  assert.equal(Buffer.from(await served.arrayBuffer()).toString("base64"), redPng);

  // The preview's frames draw it too.
  await click(d, "xpath", "//button[normalize-space()='Preview']");
  await waitFor(
    "the pictures in both preview frames",
    () =>
      d.execute(`
        const frames = [...document.querySelectorAll('iframe.email-preview__frame')];
        return frames.length === 2 && frames.every((frame) => {
          const pictures = [...(frame.contentDocument ? frame.contentDocument.querySelectorAll('img') : [])];
          return pictures.length === 1 && pictures[0].complete && pictures[0].naturalWidth === 2;
        });
      `),
    10000,
  );
});

// One press and release of the real pointer's first button at a point of the screen.
async function realClick(point) {
  execFileSync("xdotool", ["mousemove", String(point.x), String(point.y)]);
  await sleep(100);
  execFileSync("xdotool", ["click", "1"]);
}

// A point on the document designer's grid, on the screen: the middle of a cell counted from the
// logo, which starts the seeded design at column 1, row 1 and spans 9 columns and 5 rows.
async function gridCellOnScreen(d, id, col, row) {
  const point = await d.execute(
    "const box = document.querySelector('#grid-block-p_nb1').getBoundingClientRect();" +
      "const cell = box.width / 9, height = box.height / 5;" +
      "return {x: Math.round(box.left + cell * (arguments[0] - 0.5)), y: Math.round(box.top + height * (arguments[1] - 0.5))};",
    [col, row],
  );
  const frame = position(id);
  return { x: frame.x + point.x, y: frame.y + point.y };
}

await test("the document designer takes a tile dragged with the real pointer, draws an uploaded logo from the service and previews its PDF", async () => {
  await freshService();
  const d = await signedInSession();
  const id = await waitFor("the managed window", () => windowId());
  await d.navigate("app://localhost/settings/document-design-editor/2");
  await waitFor(
    "the designer's canvas",
    () => d.execute("return !!document.querySelector('#invoice-box #grid-block-p_nb1');"),
    30000,
  );
  const tile = '.document-design__block-tile[data-block-id="customImage"]';
  await waitFor("the image tile", () => d.execute("return !!document.querySelector(arguments[0]);", [tile]));

  // The image tile dropped on the free cells right of the billing address.
  const start = await onScreen(d, id, tile);
  execFileSync("xdotool", ["mousemove", String(start.x), String(start.y), "mousedown", "1"]);
  for (let step = 1; step <= 4; step += 1) {
    execFileSync("xdotool", ["mousemove", String(start.x + step * 3), String(start.y + step * 3)]);
    await sleep(50);
  }
  const end = await gridCellOnScreen(d, id, 16, 8);
  for (let step = 1; step <= 10; step += 1) {
    const x = Math.round(start.x + ((end.x - start.x) * step) / 10);
    const y = Math.round(start.y + ((end.y - start.y) * step) / 10);
    execFileSync("xdotool", ["mousemove", String(x), String(y)]);
    await sleep(50);
  }
  await sleep(200);
  execFileSync("xdotool", ["mouseup", "1"]);
  const placed = await waitFor(
    "the image block on the canvas",
    () =>
      d.execute(`
        const frames = document.querySelectorAll('#invoice-box .grid-block[data-block-id="customImage"]');
        if (frames.length !== 1) return null;
        const style = getComputedStyle(frames[0]);
        return { col: style.gridColumnStart, row: style.gridRowStart };
      `)
  );
  assert.deepEqual(placed, { col: "16", row: "8" });

  // One real click after the drop selects the dropped block: the engine, which lost the drag's
  // release, sends that press without its pointer press.
  const dropped = '#invoice-box .grid-block[data-block-id="customImage"]';
  const selectedNow = (selector) =>
    d.execute("return !!document.querySelector(arguments[0] + '.block-content--selected');", [selector]);
  await realClick(await onScreen(d, id, dropped));
  await waitFor("the dropped block selected by one click", () => selectedNow(dropped));

  // The logo's picture, replaced through its panel, is drawn from the service's origin.
  await realClick(await gridCellOnScreen(d, id, 2, 2));
  await waitFor("the logo selected", () => selectedNow("#grid-block-p_nb1"));
  await click(d, "css selector", 'button[aria-label="Delete files"]');
  await waitFor(
    "the logo's upload field",
    () => d.execute("return !!document.querySelector('[aria-label=\"Logo image\"] input[type=file]');")
  );
  await d.execute(
    `const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
     const files = new DataTransfer();
     files.items.add(new File([bytes], 'red.png', { type: 'image/png' }));
     const input = document.querySelector('[aria-label="Logo image"] input[type=file]');
     input.files = files.files;
     input.dispatchEvent(new Event('change', { bubbles: true }));`,
    [redPng],
  );
  const logoAt = await waitFor(
    "the uploaded logo on the canvas",
    () =>
      d.execute(
        "const picture = document.querySelector('#grid-block-p_nb1 .block-content-inner img');" +
          "return picture && picture.complete && picture.naturalWidth > 0 ? picture.src : null;",
      )
  );
  assert.match(logoAt, new RegExp(`^${apiOrigin.replace(/[.]/g, "\\.")}/storage/design_image/upload_[0-9]+\\.png$`));

  // Preview draws the service's PDF on the preview's canvases.
  await click(d, "xpath", "//button[normalize-space()='Preview']");
  await waitFor(
    "the preview's page",
    () =>
      d.execute(`
        const pages = [...document.querySelectorAll('.qv-pdf-preview canvas.qv-pdf-page')];
        const drawing = document.querySelector('.qv-pdf-preview [aria-busy="true"]');
        if (drawing || pages.length !== 1) return false;
        const sample = pages[0].getContext('2d').getImageData(0, 0, pages[0].width, Math.min(pages[0].height, 400)).data;
        for (let i = 0; i < sample.length; i += 4) if (sample[i] < 128 && sample[i + 3] > 0) return true;
        return false;
      `),
    60000,
  );
  assert.equal(
    await d.execute("return document.querySelector('.qv-pdf-preview canvas.qv-pdf-page').getAttribute('aria-label');"),
    "Page 1",
  );
});

await test("a document list's CSV export is saved into the downloads folder under the service's name", async () => {
  const downloads = mkdtempSync(join(tmpdir(), "list-downloads-"));
  const userDirs = join(process.env.XDG_CONFIG_HOME ?? tmpdir(), "user-dirs.dirs");
  writeFileSync(userDirs, `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  try {
    const d = await signedInSession();
    await d.navigate("app://localhost/documents/invoice?quickFilter=paid");
    await waitFor("the list's rows", () => d.execute("return document.querySelectorAll('table tbody tr').length > 0;"), 30000);
    await click(d, "xpath", "//button[normalize-space()='Export CSV' or @aria-label='Export CSV' or @title='Export CSV']");
    const saved = join(downloads, "invoice-export.csv");
    await waitFor("the saved export", () => existsSync(saved) && statSync(saved).size > 0, 15000);
    assert.deepEqual(readdirSync(downloads), ["invoice-export.csv"]);
    assert.match(readFileSync(saved, "utf8").split("\n")[0], /[A-Za-z]/);
    assert.equal(await d.execute("return location.pathname;"), "/documents/invoice");
  } finally {
    rmSync(userDirs, { force: true });
    rmSync(downloads, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});

await test("a bank connects through the provider's dialog, whose script the window loads from the service", async () => {
  const d = await signedInSession();
  await d.navigate("app://localhost/finance/bank-feeds");
  await click(d, "xpath", "//button[normalize-space()='Connect a bank']");
  await waitFor(
    "the provider's dialog",
    () => d.execute("return !!document.querySelector('[role=dialog][aria-label=\"Bank connection stand-in\"]');"),
  );
  await click(d, "xpath", "//button[normalize-space()='Connect Harbor Test Bank']");
  await waitFor(
    "the connected toast",
    async () => (await pageText(d)).includes("Bank connected. Now choose where each account's transactions go.")
  );
  assert.equal(await d.execute("return document.querySelectorAll('[role=dialog][aria-label=\"Bank connection stand-in\"]').length;"), 0);
  assert.equal(await d.execute("return sessionStorage.getItem('kestrane.plaidLink');"), null);
  assert.match(await pageText(d), /Harbor Test Bank/);
  assert.equal(await d.execute("return location.pathname;"), "/finance/bank-feeds");
});

await test("the fixed-asset schedule's CSV, made in the page, is saved into the downloads folder", async () => {
  const downloads = mkdtempSync(join(tmpdir(), "schedule-downloads-"));
  const userDirs = join(process.env.XDG_CONFIG_HOME ?? tmpdir(), "user-dirs.dirs");
  writeFileSync(userDirs, `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  try {
    const d = await signedInSession();
    await d.navigate("app://localhost/fixed-assets/schedule");
    await waitFor("the schedule", () => d.execute("return !!document.querySelector('table[aria-label=\"Asset schedule\"] tbody tr');"), 30000);
    const year = await d.execute("return document.querySelector('input')?.value?.slice(0, 4) ?? null;");
    await click(d, "xpath", "//button[normalize-space()='Export CSV']");
    await waitFor("the saved schedule", () => readdirSync(downloads).some((name) => name.endsWith(".csv") && statSync(join(downloads, name)).size > 0), 15000);
    const [name] = readdirSync(downloads);
    assert.match(name, /^fixed-asset-schedule-\d{4}-\d{2}-\d{2}-\d{4}-\d{2}-\d{2}\.csv$/, `saved as ${name} (year ${year})`);
    assert.match(readFileSync(join(downloads, name), "utf8"), /^Grand total;/m);
    assert.equal(await d.execute("return location.pathname;"), "/fixed-assets/schedule");
  } finally {
    rmSync(userDirs, { force: true });
    rmSync(downloads, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});

await test("Send on WhatsApp hands the share link to the system's handler and the window stays on the document", async () => {
  writeFileSync(opened, "");
  const d = await signedInSession();
  await openInvoiceEditor(d, 1001);
  await click(d, "xpath", "//*[@id='document-form-toolbar']//button[@aria-label='More actions' or normalize-space()='More actions']");
  await click(d, "xpath", "//*[@role='menu']//button[normalize-space()='Send on WhatsApp']");
  const lines = await waitFor(
    "the recorded link",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length > 0 ? got : null;
    }
  );
  assert.equal(lines.length, 1);
  assert.match(lines[0], /^https:\/\/wa\.me\/\?text=.*INV-1001/);
  assert.equal(await d.execute("return location.href;"), "app://localhost/documents/invoice/edit/1001");
  assert.equal(await d.execute("return document.body.innerText.includes('Could not open WhatsApp');"), false);
});

await test("an account's quick call and e-mail go to the system's handlers, are logged, and the window stays on the account", async () => {
  writeFileSync(opened, "");
  const d = await signedInSession();
  await d.navigate("app://localhost/account/view/1");
  await waitFor("the account's quick actions", () => d.execute("return !!document.querySelector('button[aria-label=\"Log Calls\"]');"), 30000);
  await click(d, "css selector", "button[aria-label='Log Calls']");
  await waitFor("the call logged", () => d.execute("return document.body.innerText.includes('Call logged.');"), 15000);
  await click(d, "css selector", "button[aria-label='Log Emails']");
  const lines = await waitFor(
    "the recorded links",
    () => {
      const got = readFileSync(opened, "utf8").split("\n").filter(Boolean);
      return got.length >= 2 ? got : null;
    }
  );
  assert.equal(lines.length, 2);
  assert.match(lines[0], /^tel:\+?\d+$/);
  assert.equal(lines[1], "mailto:accounts@acme-retail.example");
  assert.equal(await d.execute("return location.href;"), "app://localhost/account/view/1");
});

// TallyPrime's fixed address is http://localhost:9000. The suite's script runs this case in a
// network namespace of its own when it can (TALLY_NETWORK=namespace); otherwise the stand-in
// takes loopback port 9000 when it is free, and the case is skipped when it is not.
async function tallyStandIn() {
  if (process.env.TALLY_NETWORK !== "namespace") {
    const free = await new Promise((resolve) => {
      const probe = createServer();
      probe.once("error", () => resolve(false));
      probe.listen(9000, "127.0.0.1", () => probe.close(() => resolve(true)));
    });
    if (!free) {
      throw new Skipped("port 9000 is taken on this computer and no network namespace of our own is available (run as root)");
    }
  }
  const script = join(dirname(serviceScript), "testing", "tallyPrime", "main.js");
  const child = track(spawn(process.execPath, [script, "--port", "9000", "--host", "127.0.0.1"], { stdio: "ignore" }));
  await waitFor("the TallyPrime stand-in", async () => {
    const answer = await fetch("http://127.0.0.1:9000/__stand-in/mode", { method: "POST", body: "normal" }).catch(() => null);
    return answer?.ok === true;
  });
  return child;
}

async function waitForText(d, what, text, timeout = 60000) {
  await waitFor(what, async () => (await pageText(d)).includes(text), timeout);
}

await test("Tally: through the shell's HTTP client the import lists the companies, previews, imports twice and names a stopped server", async () => {
  const standIn = await tallyStandIn();
  await freshService();
  const d = await signedInSession();
  await d.navigate("app://localhost/extensions/tally-import");
  await click(d, "xpath", "//button[normalize-space()='Connect to Tally']");
  await waitForText(d, "the open companies", "Companies open in Tally");
  const text = await pageText(d);
  assert.ok(text.includes("Mehta & Sons Traders") && text.includes("Kaveri Textiles Pvt Ltd"), text);

  await click(d, "xpath", "//li[span[normalize-space()='Mehta & Sons Traders']]//button[normalize-space()='Check what would import']");
  await waitForText(d, "the preview", "What would import — Mehta & Sons Traders");
  const preview = await pageText(d);
  for (const line of [
    "8 accounts map onto your chart of accounts automatically.",
    "2 of Tally’s own built-in accounts would be skipped.",
    "Festival Provisions (1)",
    "Branch Expenses Pune (2)",
  ]) {
    assert.ok(preview.includes(line), `${line}\n---\n${preview}`);
  }

  await click(d, "xpath", "//button[normalize-space()='Import customers and suppliers']");
  await waitForText(d, "the first import's toast", "3 added, 0 updated.");
  await waitFor("the step to finish", () => d.execute("return !document.body.innerText.includes('Working…');"));
  await click(d, "xpath", "//button[normalize-space()='Import customers and suppliers']");
  await waitForText(d, "the second import's toast", "0 added, 3 updated.");
  assert.ok((await pageText(d)).includes("Bharat Traders"));

  kill(standIn.pid);
  await waitFor("the stand-in stopped", () => !alive(standIn.pid));
  await waitFor("the step to finish", () => d.execute("return !document.body.innerText.includes('Working…');"));
  await click(d, "xpath", "//button[normalize-space()='Connect to Tally']");
  await waitForText(
    d,
    "the could-not-reach message",
    'Could not reach Tally at http://localhost:9000. Check that TallyPrime is running and that F12 → Configure → Data Synchronization → "Set as Server" is enabled.',
  );
});

stopAll();
const failures = writeJunit(junitPath, "desktop-client", results);
process.exit(failures === 0 ? 0 : 1);
