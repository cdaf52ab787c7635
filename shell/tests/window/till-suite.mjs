// The till window and the printer commands in the real window. Started by
// scripts/suites/46-shell-till.sh inside a network namespace of its own (only
// loopback and one link to a stand-in printer's namespace), under Xvfb with a
// window manager; every process it starts is stopped by its id, also on failure.
//
//   node till-suite.mjs <shell-binary> <junit-output>
// Environment: KESTRANE_TILL_PRINTER (the stand-in printer's address, port 9100),
// KESTRANE_TILL_RECEIVED (where it writes what it received),
// KESTRANE_TILL_SWITCHED_OFF (an address on the link that nobody holds).
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import assert from "node:assert/strict";

import {
  Driver,
  alive,
  invoke,
  ready,
  runCase,
  sleep,
  stopAll,
  stopAllOnExit,
  waitFor,
  writeJunit,
} from "./webdriver.mjs";

const [shell, junitPath] = process.argv.slice(2);
const printer = process.env.KESTRANE_TILL_PRINTER;
const received = process.env.KESTRANE_TILL_RECEIVED;
const switchedOff = process.env.KESTRANE_TILL_SWITCHED_OFF;
const results = [];

stopAllOnExit();

const test = (name, body) => runCase(results, name, body);

async function session() {
  const driver = await Driver.start(shell);
  await ready(driver);
  return driver;
}

// ---- the real windows ------------------------------------------------------

// GTK also names its hidden client-leader window; the managed one has WM_STATE.
// A window destroyed while xdotool walks the tree makes the whole search fail
// with BadWindow; that says nothing about the windows asked for, so ask again.
function managedWindows(title) {
  for (let attempt = 0; ; attempt += 1) {
    const search = spawnSync("xdotool", ["search", "--name", `^${title}$`], { encoding: "utf8" });
    if (search.status !== 0 && /BadWindow/.test(search.stderr) && attempt < 5) continue;
    if (search.status !== 0) return [];
    return search.stdout
      .trim()
      .split("\n")
      .filter((id) => {
        try {
          return /window state:/.test(xprop(id, "WM_STATE"));
        } catch {
          return false;
        }
      });
  }
}
function xprop(id, ...properties) {
  return execFileSync("xprop", ["-id", id, ...properties], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
}
const tillWindows = () => managedWindows("POS");
const mainWindows = () => managedWindows("Kestrane");
const activeWindow = () => execFileSync("xdotool", ["getactivewindow"], { encoding: "utf8" }).trim();

async function handleOtherThan(d, known, what = "the till window's browsing context") {
  return waitFor(what, async () => {
    const handles = await d.windowHandles();
    return handles.length === 2 ? handles.find((handle) => handle !== known) : null;
  });
}

function closeCurrentWindow(d) {
  return d
    .executeAsync("const done = arguments[0]; window.__KESTRANE_INTERNALS__.invoke('window.close'); setTimeout(done, 100);")
    .catch(() => {});
}

// ---- the printer commands --------------------------------------------------

const receivedFiles = () => new Set(readdirSync(received).filter((name) => name.endsWith(".bin")));
async function newlyReceived(before, port) {
  const name = await waitFor("the bytes at the stand-in printer", () =>
    [...receivedFiles()].find((file) => !before.has(file) && file.startsWith(`${port}-`)),
  );
  return [...readFileSync(join(received, name))];
}

// DLE EOT 1: the status query that follows every receipt sent to a printer.
const statusQuery = [16, 4, 1];

await test("printer commands called by a page answer the address rules' exact messages", async () => {
  const d = await session();
  const cases = [
    ["pos_printer_send", { host: "192.168.1.40", port: 9110, data: [27, 64] }, "Port 9110 is not a printer port (9100\u20139109)."],
    ["pos_printer_send", { host: "printer.local", port: 9100, data: [] }, '"printer.local" is not a printer address on this network.'],
    ["pos_printer_send", { host: " 8.8.4.4 ", port: 9100, data: [] }, "8.8.4.4 is not on the shop's own network."],
    ["pos_printer_identify", { host: "192.168.1.40", port: 9099 }, "Port 9099 is not a printer port (9100\u20139109)."],
    ["pos_printer_identify", { host: "10.78.0.021", port: 9100 }, '"10.78.0.021" is not a printer address on this network.'],
    ["pos_printer_identify", { host: "127.0.0.1", port: 9100 }, "127.0.0.1 is not on the shop's own network."],
  ];
  for (const [name, args, message] of cases) {
    assert.deepEqual(await invoke(d, name, args), { error: message }, `${name} ${JSON.stringify(args)}`);
  }
  assert.match(
    (await invoke(d, "pos_printer_send", { host: printer, port: 70000, data: [] })).error,
    /^invalid args `port` for command `pos_printer_send`/,
  );
  assert.match(
    (await invoke(d, "pos_printer_send", { host: printer, port: 9100, data: [27, 256] })).error,
    /^invalid args `data` for command `pos_printer_send`/,
  );
});

await test("a receipt sent from the page reaches the printer unchanged, and the printer says who it is", async () => {
  const d = await session();
  const receipt = [27, 64, ...Buffer.from("Table 4\n2 x Espresso   5.00\n"), 0, 255, 128, 10, 29, 86, 0];
  let before = receivedFiles();
  assert.deepEqual(await invoke(d, "pos_printer_send", { host: ` ${printer} `, port: 9100, data: receipt }), { value: null });
  // After the receipt the shell asks for the printer's status, which the stand-in answers.
  assert.deepEqual(await newlyReceived(before, 9100), [...receipt, ...statusQuery]);

  before = receivedFiles();
  assert.deepEqual(await invoke(d, "pos_printer_send", { host: printer, port: 9100, data: [] }), { value: null });
  assert.deepEqual(await newlyReceived(before, 9100), []);

  assert.deepEqual(await invoke(d, "pos_printer_identify", { host: printer, port: 9100 }), {
    value: { maker: "Kestrel Print", model: "KP-80 II" },
  });
});

await test("a printer that is switched off does not answer, within the connect time", async () => {
  const d = await session();
  const startedAt = Date.now();
  const answer = await invoke(d, "pos_printer_send", { host: switchedOff, port: 9100, data: [1, 2, 3] });
  assert.match(answer.error ?? "", new RegExp(`^The printer at ${switchedOff.replace(/\./g, "\\.")} did not answer: .+`));
  assert.ok(Date.now() - startedAt < 6000, `took ${Date.now() - startedAt} ms`);
});

await test("discovery from the page lists the printer on the namespace's own /24", async () => {
  const d = await session();
  assert.deepEqual(await invoke(d, "pos_printer_discover"), {
    value: [{ host: printer, port: 9100, name: null, source: "sweep" }],
  });
});

// ---- the client's printing -------------------------------------------------

const webRoot = fileURLToPath(new URL("../../../web/", import.meta.url));
const receiptFixture = [...readFileSync(join(webRoot, "src/pos/printing/fixtures/receipt-48.bin"))];

// A harness of client modules, bundled once per entry and put into the window's page by script.
const harnessScripts = new Map();
async function bundledHarness(entry, name) {
  if (!harnessScripts.has(entry)) {
    const { build } = await import(pathToFileURL(createRequire(join(webRoot, "package.json")).resolve("vite")).href);
    const out = mkdtempSync(join(tmpdir(), "till-harness-"));
    try {
      const result = await build({
        configFile: false,
        logLevel: "silent",
        root: webRoot,
        define: { "process.env.NODE_ENV": JSON.stringify("production") },
        build: {
          write: false,
          minify: false,
          outDir: out,
          lib: { entry: join(webRoot, entry), formats: ["iife"], name },
        },
      });
      harnessScripts.set(entry, (Array.isArray(result) ? result[0] : result).output[0].code);
    } finally {
      rmSync(out, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
  }
  return harnessScripts.get(entry);
}

// The client's printing modules.
async function withTillPrinting(d) {
  await d.execute(await bundledHarness("e2e/harness/tillPrinting.ts", "kestraneTillPrinting"));
  await waitFor("the printing harness", () => d.execute("return !!window.kestraneTillPrinting;"));
}

// The next `count` connections the stand-in printer recorded on the port, in the order they closed.
async function recordingsSince(before, port, count) {
  const names = await waitFor(`${count} recordings at the stand-in printer`, () => {
    const fresh = [...receivedFiles()].filter((file) => !before.has(file) && file.startsWith(`${port}-`));
    return fresh.length >= count ? fresh : null;
  });
  const sequence = (name) => Number(name.slice(name.indexOf("-") + 1, -".bin".length));
  return names
    .sort((a, b) => sequence(a) - sequence(b))
    .slice(0, count)
    .map((name) => [...readFileSync(join(received, name))]);
}

const drive = (d, call, ...args) =>
  d.executeAsync(
    `const done = arguments[arguments.length - 1]; window.kestraneTillPrinting.${call}(...Array.from(arguments).slice(0, -1))` +
      ".then(done, (e) => done({ failed: String(e && e.message || e) }));",
    args,
  );

await test("the client's receipt reaches the printer byte for byte, and the drawer pulse follows", async () => {
  const d = await session();
  await withTillPrinting(d);
  const before = receivedFiles();
  const seen = await drive(d, "printSale", printer, 48);
  assert.deepEqual({ errors: seen.errors, printDialogs: seen.printDialogs }, { errors: [], printDialogs: 0 });
  const [receipt, drawer] = await recordingsSince(before, 9100, 2);
  assert.deepEqual(receipt, [...receiptFixture, ...statusQuery]);
  assert.deepEqual(drawer, [27, 112, 0, 25, 250, ...statusQuery]);
});

await test("sales printed one after another right after the page loads each print their own slip", async () => {
  const d = await session();
  await withTillPrinting(d);
  const before = receivedFiles();
  const orders = await drive(d, "printSales", printer, 48, 3);
  assert.equal(orders.failed, undefined, orders.failed);
  const slips = (await recordingsSince(before, 9100, orders.length)).map((bytes) => Buffer.from(bytes).toString("latin1"));
  slips.forEach((slip, index) => {
    const own = orders[index];
    const others = orders.filter((order) => order !== own);
    assert.ok(slip.includes(own.number) && slip.includes(own.invoiceToken), `slip ${index + 1}: ${slip}`);
    assert.ok(!others.some((o) => slip.includes(o.number) || slip.includes(o.invoiceToken)), `slip ${index + 1}: ${slip}`);
  });
});

await test("a switched-off printer ends in the error toast and the print dialog", async () => {
  const d = await session();
  await withTillPrinting(d);
  // The retry itself is counted by the client's unit and browser tests; here the real command fails twice.
  const seen = await drive(d, "printSale", switchedOff, 48);
  assert.equal(seen.printDialogs, 1);
  assert.equal(seen.errors.length, 1);
  assert.match(
    seen.errors[0],
    new RegExp(
      `^The receipt printer did not print: The printer did not print: The printer at ${switchedOff.replace(/\./g, "\\.")} did not answer: .+ Printing through the browser instead\\.$`,
    ),
  );
});

await test("a USB or serial printer and a scale are named as things the desktop app does not reach", async () => {
  const d = await session();
  await withTillPrinting(d);
  const printers =
    "The desktop app prints to network receipt printers. Choose a network printer on the register, or open the POS in Chrome or Edge for a USB or serial printer.";
  assert.deepEqual(await drive(d, "directDeviceMessages"), {
    usbAccess: false,
    serialAccess: false,
    usb: printers,
    serial: printers,
    scale: "The desktop app cannot read a scale. Type the weight, or open the POS in Chrome or Edge to read it.",
  });
});

await test("the network printer dialog finds the printer by the sweep, proposes 48 columns and prints the test", async () => {
  const d = await session();
  await withTillPrinting(d);
  const before = receivedFiles();
  const shown = await drive(d, "setUpPrinter", "Front counter");
  assert.equal(shown.listed, printer);
  assert.equal(shown.identity, "It says it is: Kestrel Print KP-80 II That is a 80 mm printer.");
  assert.equal(shown.width, "48");
  assert.deepEqual(shown.used, {
    connection: "network",
    usbVendorId: null,
    usbProductId: null,
    host: printer,
    port: 9100,
    model: "Kestrel Print KP-80 II",
    columns: 48,
  });
  // The identity queries' connections come first; the last one closed is the test print.
  const widthTest = `${"-".repeat(48)}\n${"1234567890".repeat(5).slice(0, 48)}\n`;
  const fresh = () => [...receivedFiles()].filter((file) => !before.has(file) && file.startsWith("9100-"));
  const printed = await waitFor("the test print at the stand-in printer", () =>
    fresh()
      .map((name) => readFileSync(join(received, name)).toString("latin1"))
      .find((text) => text.includes(widthTest)),
  );
  assert.ok(printed.includes("Front counter\n"), printed);
});

// ---- the back office --------------------------------------------------------

// The back office's way into the till and the settings page's printer block.
async function withBackOffice(d) {
  await d.execute(await bundledHarness("e2e/harness/backOfficeTill.ts", "kestraneBackOfficeTill"));
  await waitFor("the back-office harness", () => d.execute("return !!window.kestraneBackOfficeTill;"));
}

const backOffice = (d, call, ...args) =>
  d.executeAsync(
    `const done = arguments[arguments.length - 1]; window.kestraneBackOfficeTill.${call}(...Array.from(arguments).slice(0, -1))` +
      ".then(done, (e) => done({ failed: String(e && e.message || e) }));",
    args,
  );

await test("Open the POS on the register this computer is paired to opens the till window", async () => {
  const d = await session();
  const main = await d.currentWindow();
  await withBackOffice(d);
  assert.equal(tillWindows().length, 0);
  assert.equal(await backOffice(d, "openPairedRegister", "R1"), "opened");
  const till = await handleOtherThan(d, main);
  await waitFor("the till window on the screen", () => tillWindows().length === 1);
  await d.switchTo(till);
  await ready(d);
  assert.equal(await d.execute("return window.__KESTRANE_INTERNALS__.windowLabel;"), "till");
});

await test("the settings page's printer block finds, tests and keeps the printer on this computer", async () => {
  const d = await session();
  await withBackOffice(d);
  const before = receivedFiles();
  const seen = await backOffice(d, "connectPrinter", "Front counter");
  assert.equal(seen.failed, undefined, seen.failed);
  assert.equal(seen.listed, printer);
  assert.equal(seen.shown, `This computer prints to Kestrel Print KP-80 II (${printer})`);
  assert.equal(seen.connected, true);
  assert.deepEqual(seen.stored, {
    connection: "network",
    usbVendorId: null,
    usbProductId: null,
    host: printer,
    port: 9100,
    model: "Kestrel Print KP-80 II",
    columns: 48,
  });
  const widthTest = `${"-".repeat(48)}\n${"1234567890".repeat(5).slice(0, 48)}\n`;
  const fresh = () => [...receivedFiles()].filter((file) => !before.has(file) && file.startsWith("9100-"));
  await waitFor("the test print at the stand-in printer", () =>
    fresh().some((name) => readFileSync(join(received, name)).toString("latin1").includes(widthTest)),
  );
});

// ---- the till window -------------------------------------------------------

await test("the till window opens once for racing calls and is brought back rather than duplicated", async () => {
  const d = await session();
  const main = await d.currentWindow();
  const mark = `till ${Date.now()}`;
  await d.execute("localStorage.setItem('kestrane-test-mark', arguments[0]);", [mark]);
  const both = await d.executeAsync(
    "const done = arguments[0]; const bridge = window.__KESTRANE_INTERNALS__;" +
      "Promise.all([bridge.invoke('pos_open_till_window'), bridge.invoke('pos_open_till_window', {})]).then(done, e => done('error ' + e));",
  );
  assert.deepEqual(both, [null, null]);
  const till = await handleOtherThan(d, main);
  const [id] = await waitFor("the till window on the screen", () => (tillWindows().length ? tillWindows() : null));
  await sleep(300);
  assert.equal(tillWindows().length, 1);
  assert.match(execFileSync("xdotool", ["getwindowgeometry", id], { encoding: "utf8" }), /Geometry: 1280x800/);
  assert.match(xprop(id, "WM_NORMAL_HINTS"), /program specified minimum size: 800 by 600/);

  await d.switchTo(till);
  await ready(d);
  const page = await d.execute(
    "return {label: window.__KESTRANE_INTERNALS__.windowLabel, first: performance.getEntriesByType('navigation')[0].name, shell: window.__KESTRANE_SHELL__};",
  );
  assert.deepEqual(page, { label: "till", first: "app://localhost/pos/till", shell: true });
  // The same profile and origin as main: what main stored is there.
  assert.equal(await d.execute("return localStorage.getItem('kestrane-test-mark');"), mark);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
  assert.deepEqual(await invoke(d, "pos_printer_send", { host: printer, port: 9110, data: [] }), {
    error: "Port 9110 is not a printer port (9100\u20139109).",
  });

  execFileSync("xdotool", ["windowminimize", id]);
  await waitFor("the minimised till window", () => /Iconic/.test(xprop(id, "WM_STATE")));
  await d.switchTo(main);
  assert.deepEqual(await invoke(d, "pos_open_till_window"), { value: null });
  await waitFor("the till window back", () => /Normal/.test(xprop(id, "WM_STATE")));
  await waitFor("the till window focused", () => activeWindow() === id);
  assert.deepEqual(tillWindows(), [id]);
  assert.equal((await d.windowHandles()).length, 2);
});

await test("the till window keeps running after main closes, and the program ends with the last window", async () => {
  const d = await session();
  const pid = d.shellPid(shell);
  assert.ok(pid, "the shell's process");
  const main = await d.currentWindow();
  assert.deepEqual(await invoke(d, "pos_open_till_window"), { value: null });
  const till = await handleOtherThan(d, main);
  await waitFor("the till window on the screen", () => tillWindows().length === 1);

  await closeCurrentWindow(d);
  await waitFor("main gone", () => mainWindows().length === 0);
  await d.switchTo(till);
  await ready(d);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
  assert.deepEqual(await invoke(d, "pos_open_till_window"), { value: null });
  assert.equal(tillWindows().length, 1);
  assert.ok(alive(pid), "the program runs on with the till window alone");

  await closeCurrentWindow(d);
  await waitFor("the program's end", () => !alive(pid));
});

// A window opened by a click, as the till's "Customer display" entry does.
async function clickOpening(d, address, name, features) {
  await d.execute(
    "const [address, name, features] = arguments; const button = document.createElement('button');" +
      "button.id = 'opens-a-window'; button.textContent = 'Open';" +
      "button.style.cssText = 'position:fixed;top:0;left:0;z-index:2147483647;width:200px;height:60px';" +
      "button.onclick = () => { button.remove(); window.open(address, name, features); };" +
      "document.body.append(button); return null;",
    [address, name, features],
  );
  const found = await d.request("POST", `${d.session}/element`, { using: "css selector", value: "#opens-a-window" });
  await d.request("POST", `${d.session}/element/${Object.values(found)[0]}/click`, {});
}

await test("a page opens only the customer display in a window without the bridge, at most one, and no other address", async () => {
  const d = await session();
  const main = await d.currentWindow();
  for (const address of ["https://www.example.com/", "file:///etc/passwd", "javascript:void 0", "/documents/invoice"]) {
    await clickOpening(d, address, "_blank", "");
  }
  await sleep(500);
  assert.equal((await d.windowHandles()).length, 1, "web, file, script and other own addresses open no window");

  // The till's side of the display channel: a display says hello once it listens, and is
  // answered with the sale. Sent before then, the sale would reach no one.
  await d.execute(
    "const till = new BroadcastChannel('kestrane-pos-display'); window.__till = till;" +
      "till.onmessage = (event) => { if (event.data && event.data.kind === 'hello') till.postMessage({ kind: 'cart'," +
      " shop: 'Corner Shop', currency: 'EUR', lines: [{ name: 'Coffee beans', quantity: 2, gross: 17.5, discountPercent: 0 }]," +
      " total: 17.5 }); }; return null;",
  );
  await clickOpening(d, "/pos/display", "pos-customer-display", "popup,width=900,height=600");
  const popup = await handleOtherThan(d, main, "the display window");
  await d.switchTo(popup);
  await waitFor("the display page", async () => (await d.execute("return location.pathname;")) === "/pos/display");
  const answer = await d.executeAsync(
    "const done = arguments[0]; setTimeout(() => done({ error: 'no answer' }), 3000);" +
      "try { window.__KESTRANE_INTERNALS__.invoke('app.version').then((value) => done({ value }), (error) => done({ error: String(error) })); }" +
      "catch (error) { done({ error: String(error) }); }",
  );
  // Nothing listens in a window without a bridge: the call fails at once instead of never settling.
  assert.deepEqual(answer, { error: "This window has no access to the shell." });
  assert.deepEqual(await d.execute("return [window.innerWidth, window.innerHeight];"), [900, 600]);

  // The till's cart reaches the display over the broadcast channel of the one profile.
  await waitFor("the cart on the display", async () =>
    /2 × Coffee beans/.test(await d.execute("return document.body.innerText;")),
  );

  await d.switchTo(main);
  await clickOpening(d, "/pos/display", "pos-customer-display", "popup,width=900,height=600");
  for (let press = 0; press < 10; press += 1) {
    await clickOpening(d, `/pos/display?press=${press}`, `display-${press}`, "popup");
  }
  await sleep(500);
  assert.equal((await d.windowHandles()).length, 2, "further requests bring the one popup back");

  await d.switchTo(popup);
  await d.execute("window.close(); return null;").catch(() => {});
  await waitFor("the display window gone", async () => (await d.windowHandles()).length === 1);
  await d.switchTo(main);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
});

await test("main keeps running after the till window closes, and a later call opens a new one", async () => {
  const d = await session();
  const main = await d.currentWindow();
  assert.deepEqual(await invoke(d, "pos_open_till_window"), { value: null });
  const till = await handleOtherThan(d, main);
  const [first] = await waitFor("the till window on the screen", () => (tillWindows().length ? tillWindows() : null));

  await d.switchTo(till);
  await ready(d);
  await closeCurrentWindow(d);
  await waitFor("the till window gone", () => tillWindows().length === 0);
  await d.switchTo(main);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
  assert.equal(mainWindows().length, 1);

  assert.deepEqual(await invoke(d, "pos_open_till_window"), { value: null });
  await handleOtherThan(d, main);
  const [second] = await waitFor("a new till window", () => (tillWindows().length ? tillWindows() : null));
  assert.notEqual(second, first);
});

stopAll();
const failures = writeJunit(junitPath, "shell-till", results);
process.exit(failures === 0 ? 0 : 1);
