// The till killed with SIGKILL, again and again, at random points, restarted on the same
// profile and synced; after every restart the service's order store and the device's queue are
// checked.
// - Chromium with a persistent profile sells through the till page's own payment flow (a product
//   tile, "Pay", "Exact", "Complete sale") and is killed during a payment, during a sync that
//   sends more than one batch, and during the shift's close (checkShownSales: every sale shown
//   complete at the service once for its amount, nothing else but interrupted payments, and
//   every closed shift holding what its Z report counted).
// - The desktop program's till window is killed mid-sale (completing a sale) and mid-sync (while
//   the service holds its answer); there the till's engine modules bundled on their own (the
//   end-to-end harness) make and complete the sales beside the page's own engine (checkTillOrders).
// Started by scripts/suites/47-till-crash.sh; every process it starts is stopped by its id, also
// on failure.
//
//   node till-crash-suite.mjs <shell-binary> <junit-output> <local-service-script>
// Environment: API_ORIGIN (where the local service listens), TILL_CRASH_BUILT_API_ORIGIN (the
// origin web/dist was built for, API_ORIGIN unless given; where the two differ, the client's
// server serves the scripts as if built for API_ORIGIN), TILL_CRASH_WEB_PORT (where the client
// is served to Chromium), TILL_CRASH_SEED (the random points' seed: every run prints
// it, and the same seed makes the same choices again), TILL_CRASH_ROUNDS (kills per target: by
// default 3 of the till page in Chromium, one in each of its flows, and 4 of the desktop window;
// `make bench` sets many more), TILL_CRASH_TARGETS
// ("chromium", "desktop" or both, the default), DISPLAY for the desktop window.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { startLocalService } from "../../../scripts/lib/local-service.mjs";

import {
  Driver,
  Skipped,
  alive,
  descendants,
  invoke,
  runCase,
  sleep,
  stopSessionsAndProcesses,
  stopAllOnExit,
  waitFor,
  writeJunit,
} from "./webdriver.mjs";

const [shell, junitPath, serviceScript] = process.argv.slice(2);
const root = fileURLToPath(new URL("../../../", import.meta.url));
const webRoot = join(root, "web");
const apiOrigin = new URL(process.env.API_ORIGIN ?? "http://127.0.0.1:8787");
const builtApiOrigin = new URL(process.env.TILL_CRASH_BUILT_API_ORIGIN ?? apiOrigin).origin;
const webPort = Number(process.env.TILL_CRASH_WEB_PORT ?? 4173);
// A till host: Chromium sends every *.localhost name to this machine.
const tillPage = `http://till.localhost:${webPort}/pos/till`;
// Few enough for a busy two-core machine to finish within about three minutes.
const rounds = Number(process.env.TILL_CRASH_ROUNDS ?? 4);
// Each third round of the till page queues more than a sync batch through the page: a minute's work.
const pageRounds = Number(process.env.TILL_CRASH_ROUNDS ?? 3);
const seed = Number(process.env.TILL_CRASH_SEED ?? Math.floor(Math.random() * 2 ** 31));
const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";
const basket = ["Sourdough loaf", "Pretzel", "Butter croissant"];
const results = [];
const began = Date.now();
const elapsed = () => `${((Date.now() - began) / 1000).toFixed(1)} s`;

const { checkShownSales, checkTillOrders } = await import(pathToFileURL(join(webRoot, "scripts", "till-invariants.mjs")).href);
const { harnessScript } = await import(pathToFileURL(join(root, "scripts", "benches", "browserBench.mjs")).href);
const { createDistServer } = await import(pathToFileURL(join(webRoot, "scripts", "serve-dist.mjs")).href);
const { chromium } = createRequire(join(webRoot, "package.json"))("playwright-core");

// The same switches as the browser suites (web/e2e/support/environment.ts): the quoted
// "--" words of its list (a stray word would be taken for a second address to open, which
// headless Chromium refuses).
const chromiumArgs = [
  .../export const chromiumArgs = \[([^\]]*)\]/.exec(
    readFileSync(join(webRoot, "e2e", "support", "environment.ts"), "utf8"),
  )[1].matchAll(/"(--[^"]+)"/g),
].map((match) => match[1]);

console.log(
  `till-crash: seed ${seed} (TILL_CRASH_SEED=${seed} makes the same choices again), ` +
    `${pageRounds} kills of the till page in Chromium, ${rounds} of the desktop window`,
);

// ---- the service and the client ---------------------------------------------------------

let service = null;
let server = null;
stopAllOnExit(() => {
  if (service && service.exitCode === null && service.signalCode === null) service.kill("SIGKILL");
  server?.close();
  server?.closeAllConnections?.();
});

async function control(path, body = {}) {
  const answer = await fetch(`${apiOrigin.origin}/__test/${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`${path} answered ${answer.status}`);
  return answer.json();
}

// The harness puts the cart an order was made from into its receipt address (tillEngine.ts).
const cartOf = (order) => String(order.receiptEmail ?? "").replace(/@carts\.kestrane\.test$/, "");

/** The service's orders of one device: numbers that start with its prefix ("R1-2-"). */
async function serviceOrders(prefix) {
  const answer = await fetch(`${apiOrigin.origin}/__test/pos/orders`);
  const { orders } = await answer.json();
  return orders
    .filter((order) => order.number.startsWith(prefix))
    .map(({ clientUuid, number, total, shiftId, ...order }) => ({
      clientUuid,
      number,
      total,
      shiftId,
      cart: cartOf(order),
    }));
}

// ---- random delays from the seed ---------------------------------------------------------

function randomFrom(start) {
  let state = start >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The till page shows its sale screen (its own engine has loaded the open sales), then takes the harness.
const saleScreen = "return !!document.querySelector('input[placeholder=\"Search or scan a barcode\"]');";

// The machine may be busy with other suites: a program's start gets a minute.
const startTime = 60_000;
const bridgeIn = (d) =>
  waitFor(
    "the bridge in the page",
    () => d.execute("return !!window.__KESTRANE_INTERNALS__ && document.readyState === 'complete';"),
    startTime,
  );

const gone = (pids, what) => waitFor(what, () => pids.every((pid) => !alive(pid)), startTime);

// ---- the two programs --------------------------------------------------------------------

// Chromium on a profile of its own, in a process group of its own, on the till page.
function chromiumTarget(script, profile) {
  let child = null;
  let browser = null;
  let page = null;
  const target = {
    name: "Chromium",
    // `address`: where the page opens (the till page unless given).
    async start({ signedIn = true, address = tillPage } = {}) {
      const portFile = join(profile, "DevToolsActivePort");
      rmSync(portFile, { force: true });
      child = spawn(
        chromiumPath,
        [...chromiumArgs, "--headless", `--user-data-dir=${profile}`, "--remote-debugging-port=0", "about:blank"],
        { detached: true, stdio: "ignore" },
      );
      const port = await waitFor(
        "Chromium's debugging port",
        () => (existsSync(portFile) ? readFileSync(portFile, "utf8").split("\n")[0] : null),
        startTime,
      );
      browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
      const context = browser.contexts()[0];
      page = context.pages()[0] ?? (await context.newPage());
      await page.goto(address);
      if (signedIn && script) {
        await page.waitForFunction(new Function(saleScreen), null, { timeout: startTime }).catch(async (error) => {
          // What the page showed instead, for the report.
          const shown = await page.evaluate(() => document.body?.innerText.slice(0, 400)).catch(() => "?");
          throw new Error(`${error.message}\n  at ${page.url()} the page showed: ${JSON.stringify(shown)}`);
        });
      }
      if (script) {
        await page.addScriptTag({ content: script });
        await page.waitForFunction(() => !!window.kestraneTill);
      }
    },
    page: () => page,
    storedDevice: () => page.evaluate(() => JSON.parse(localStorage.getItem("pos.device") ?? "null")),
    call: (method, ...args) => page.evaluate(([name, values]) => window.kestraneTill[name](...values), [method, args]),
    // SIGKILL to the whole browser process group (and whatever left it), then wait until all are gone.
    async kill() {
      if (!child) return;
      const pids = [child.pid, ...descendants(child.pid)];
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {}
      for (const pid of pids) {
        try {
          process.kill(pid, "SIGKILL");
        } catch {}
      }
      child = null;
      browser = null;
      page = null;
      await gone(pids, "Chromium's processes to end");
    },
    // A clean end, so that what the page stored is on disk before the first kill.
    async close() {
      const pid = child.pid;
      const cdp = await browser.newBrowserCDPSession();
      await cdp.send("Browser.close").catch(() => {});
      await gone([pid], "Chromium to close");
      child = null;
    },
    dispose: () => target.kill(),
  };
  return target;
}

// The desktop program (driven by WebKitWebDriver) on this run's XDG folders; the page is the
// till page in the program's till window, opened from the main window.
function desktopTarget(script) {
  let d = null;
  let shellPid = null;
  const target = {
    name: "desktop window",
    async start({ signedIn = true } = {}) {
      d = await Driver.start(shell);
      await bridgeIn(d);
      await d.request("POST", `${d.session}/timeouts`, { script: 60_000 });
      shellPid = d.shellPid(shell);
      const main = await d.currentWindow();
      const opened = await invoke(d, "pos_open_till_window");
      if (opened.error) throw new Error(`the till window did not open: ${opened.error}`);
      const till = await waitFor(
        "the till window",
        async () => (await d.windowHandles()).find((handle) => handle !== main),
        startTime,
      );
      await d.switchTo(till);
      await bridgeIn(d);
      if (!(await d.execute("return window.__KESTRANE_INTERNALS__.windowLabel === 'till';")))
        throw new Error("the page is not the till window's");
      if (signedIn) {
        await waitFor("the till's sale screen", () => d.execute(saleScreen), startTime).catch(async (error) => {
          const shown = await d.execute("return document.body?.innerText.slice(0, 400);").catch(() => "?");
          throw new Error(`${error.message}\n  the page showed: ${JSON.stringify(shown)}`);
        });
      }
      await d.execute(script).catch(target.explain);
      await waitFor("the till harness", () => d.execute("return !!window.kestraneTill;"), 10_000);
    },
    storedDevice: () => d.execute("return JSON.parse(localStorage.getItem('pos.device') ?? 'null');"),
    // A call the driver answers with a bare "unknown error": its next answer tells whether the
    // page is still there (a crashed or hung web process ends the session).
    async explain(error) {
      const now = await d
        .execute("return location.href;")
        .then((href) => `the page is still at ${href}`)
        .catch((next) => next.message);
      throw new Error(`${error.message}\n  then: ${now}`);
    },
    call: (method, ...args) =>
      d.executeAsync(
        "const [name, values, done] = arguments;" +
          "window.kestraneTill[name](...values).then(done, (e) => done({ error: 'Error', message: String(e) }));",
        [method, args],
      ).catch(target.explain),
    // SIGKILL to the program; it restarts only once its web processes have gone by themselves.
    async kill() {
      if (!shellPid) return;
      const web = descendants(shellPid);
      try {
        process.kill(shellPid, "SIGKILL");
      } catch {}
      const pids = [shellPid, ...web];
      shellPid = null;
      await gone(pids, "the program and its web processes to end");
      await stopSessionsAndProcesses();
    },
    async close() {
      const pids = [shellPid, ...descendants(shellPid)];
      await d.request("DELETE", d.session).catch(() => {});
      await gone(pids, "the program and its web processes to end");
      shellPid = null;
      await stopSessionsAndProcesses();
    },
    async dispose() {
      await target.kill();
      await stopSessionsAndProcesses();
    },
  };
  return target;
}

// ---- the runs ----------------------------------------------------------------------------

const failed = (value) => value !== null && typeof value === "object" && "error" in value;
function must(value, what) {
  if (failed(value)) throw new Error(`${what}: ${value.error} ${value.message ?? ""}`);
  return value;
}

async function syncAll(target) {
  let outcome = null;
  for (let attempt = 0; attempt < 5; attempt += 1) {
    outcome = must(await target.call("sync"), "sync");
    if (outcome.online === true && outcome.pending === 0) return outcome;
  }
  return outcome;
}

async function sell(target) {
  const cart = must(await target.call("startCart", basket), "start a cart");
  const started = Date.now();
  const sale = must(await target.call("completeCart", cart), "complete a sale");
  return { sale, ms: Date.now() - started };
}

/** Pairs, opens the register, then `rounds` times: a sale or two, a kill, a restart and a sync. */
async function killRepeatedly(target, random) {
  const { code } = await control("pos/pairing-code", { registerCode: "R1" });
  await target.start({ signedIn: false });
  const registerCode = must(await target.call("pair", code), "pairing");
  const { deviceNumber } = must(await target.call("bootstrap"), "bootstrap");
  must(await target.call("signInAndOpen", "1234"), "opening the register");
  const { secret } = await target.storedDevice();
  const prefix = `${registerCode}-${deviceNumber}-`;
  await target.close();
  await target.start();
  console.log(`  ${elapsed()} ${target.name}: paired, the register open`);

  const record = { sales: [], crashes: [] };
  for (let round = 1; round <= rounds; round += 1) {
    const point = round % 2 === 1 ? "mid-sale" : "mid-sync";
    let slowest = 0;
    for (let count = 1 + Math.floor(random() * 2); count > 0; count -= 1) {
      const { sale, ms } = await sell(target);
      record.sales.push(sale);
      slowest = Math.max(slowest, ms);
    }
    const crashed = [];
    let delay;
    if (point === "mid-sale") {
      // Anywhere from before the checkout reaches the page to after it has answered.
      const cart = must(await target.call("startCart", basket), "start a cart");
      delay = Math.floor(random() * slowest);
      const answer = target.call("completeCart", cart).catch(() => null);
      await sleep(delay);
      await target.kill();
      const sale = await answer;
      if (sale && !failed(sale)) record.sales.push(sale);
      else crashed.push(cart);
    } else {
      // The page's own engine may be the one whose sync is held: either way the kill finds it held.
      await control("pos/fault", { kind: "hold", path: "/api/pos/orders/sync", device: secret });
      const before = (await serviceOrders(prefix)).length;
      const answer = target.call("sync").catch(() => null);
      await waitFor(
        "the sync stored at the service",
        async () => (await serviceOrders(prefix)).length > before,
        20_000,
      );
      delay = Math.floor(random() * 400);
      await sleep(delay);
      await target.kill();
      await control("pos/release", { device: secret });
      await answer;
    }

    await target.start();
    const open = await target.call("openCarts");
    const queued = await target.call("queuedCarts");
    const stored = await serviceOrders(prefix);
    for (const cart of crashed) {
      const landed = queued.some((entry) => entry.cart === cart) || stored.some((order) => order.cart === cart);
      const cartOpen = open.includes(cart);
      record.crashes.push({ cart, landed, cartOpen });
      if (cartOpen && !landed) record.sales.push(must(await target.call("completeCart", cart), "complete the open cart"));
    }
    await syncAll(target);
    const { problems, counts } = checkTillOrders({
      ...record,
      service: await serviceOrders(prefix),
      queue: await target.call("queuedCarts"),
    });
    const crash = crashed.length === 0 ? "" : record.crashes.at(-1).landed ? ", the checkout had landed" : ", the cart stayed open";
    console.log(
      `  ${elapsed()} ${target.name} round ${round}: killed ${point} after ${delay} ms${crash}; ` +
        `${counts.completed} completed, ${counts.crashed} crashed (${counts.crashedLanded} landed), ` +
        `${counts.atService} at the service, ${counts.lost} lost, ${counts.duplicated} duplicated`,
    );
    if (problems.length > 0)
      throw new Error(`after round ${round} (TILL_CRASH_SEED=${seed}):\n  ${problems.join("\n  ")}`);
  }
}

// ---- the till page's own payment flow in Chromium -------------------------------------------

// Enough sales queued for more than one batch of the sync (web/src/pos/queue/syncRunner.ts).
const syncBatch = 50;
const pageRegister = "R2";
const shiftClose = /\/api\/pos\/shifts\/([^/]+)\/close$/;
// How long after "Close register" the close flow looks for a close that did not wait for the
// running sync, before it lets the sync go on: such a close is answered within moments of the
// press, even on a loaded machine; a close that waits costs the flow this much once.
const closeWindow = 3000;

/** The calls of the device the service holds (its `hold` and `stall` faults). */
async function held(device) {
  const answer = await fetch(`${apiOrigin.origin}/__test/pos/held?device=${encodeURIComponent(device)}`);
  return (await answer.json()).held;
}

/**
 * What the page's own database holds in `store`: the record under `key`, or every record when
 * no key is given (undefined while the page has not made the store).
 */
const readDevice = (page, store, key) =>
  page.evaluate(
    ([name, wanted]) =>
      new Promise((resolve, reject) => {
        const opened = indexedDB.open("kestrane-pos");
        opened.onerror = () => reject(opened.error);
        opened.onsuccess = () => {
          const db = opened.result;
          if (!db.objectStoreNames.contains(name)) {
            db.close();
            resolve(undefined);
            return;
          }
          const objects = db.transaction(name).objectStore(name);
          const read = wanted === null ? objects.getAll() : objects.get(wanted);
          read.onsuccess = () => {
            db.close();
            resolve(read.result);
          };
          read.onerror = () => reject(read.error);
        };
      }),
    [store, key ?? null],
  );

/** The lines of the active open sale the page's device holds (0 when it holds none). */
const storedActiveLines = async (page) => {
  const stored = await readDevice(page, "cache", "open-sales");
  return stored?.sales?.find((sale) => sale.id === stored.activeId)?.lines?.length ?? 0;
};

/** The orders the page's queue still holds to send (the page's own database). */
const waitingOnDevice = async (page) =>
  ((await readDevice(page, "orders")) ?? []).filter((entry) => entry.state === "pending").length;

const completeNotice = /Sale ([A-Z0-9]+-\d+-\d+) complete\./;

/**
 * Takes the page, whatever it shows after a start, to its sale screen: the Z report is done,
 * Mia signs in on the pad and the register is opened when the shift was closed.
 */
async function toSaleScreen(page) {
  const visible = (locator) => locator.isVisible().catch(() => false);
  await waitFor(
    "the till's sale screen",
    async () => {
      if (await visible(page.getByPlaceholder("Search or scan a barcode"))) return true;
      const zReport = page.getByRole("dialog", { name: "Z report" });
      if (await visible(zReport)) await zReport.getByRole("button", { name: "Done" }).click();
      else if (await visible(page.getByRole("button", { name: "Mia Cashier" }))) {
        await page.getByRole("button", { name: "Mia Cashier" }).click();
        for (const digit of "1234") await page.getByRole("button", { name: digit, exact: true }).click();
        await page.getByRole("button", { name: "Sign in" }).click();
        await page.getByRole("button", { name: "Sign in" }).waitFor({ state: "hidden", timeout: startTime });
      } else if (await visible(page.getByRole("button", { name: "Open the register" }))) {
        await page.getByRole("button", { name: "Open the register" }).click();
        await page
          .getByRole("button", { name: "Open the register" })
          .waitFor({ state: "hidden", timeout: startTime });
      }
      return false;
    },
    startTime,
  ).catch(async (error) => {
    const shown = await page.evaluate(() => document.body?.innerText.slice(0, 400)).catch(() => "?");
    throw new Error(`${error.message}\n  at ${page.url()} the page showed: ${JSON.stringify(shown)}`);
  });
}

/** One product into the cart, "Pay", "Exact": answers the amount and the "Complete sale" button. */
async function payExact(page, product) {
  await page.locator(".pos-tile", { hasText: product }).first().click();
  await page.waitForFunction(() => document.querySelectorAll(".pos-cart__line").length === 1, null, {
    timeout: startTime,
  });
  return payOpenCart(page);
}

async function payOpenCart(page) {
  const pay = page.getByRole("button", { name: /^Pay / });
  const amount = Number(((await pay.textContent({ timeout: startTime })) ?? "").replace(/[^\d.]/g, ""));
  await pay.click({ timeout: startTime });
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Exact" }).click({ timeout: startTime });
  return {
    amount,
    complete: dialog.getByRole("button", { name: "Complete sale" }),
  };
}

/** The number of the completion notice once it names a sale not yet in `known`. */
async function shownNumber(page, known) {
  const handle = await page.waitForFunction(
    ([pattern, numbers]) => {
      const match = new RegExp(pattern).exec(document.body.innerText);
      return match && !numbers.includes(match[1]) ? match[1] : null;
    },
    [completeNotice.source, known],
    { timeout: startTime },
  );
  return handle.jsonValue();
}

/**
 * Pairs the page, opens the register, then `rounds` times kills Chromium at a random point of
 * one of three flows, starts it again and waits for the page's own sync:
 * - "payment": a sale or two shown complete, then a payment killed after "Complete sale";
 * - "batches": offline until more than one sync batch is queued, back online, killed while the
 *   service holds the first batch's answer or at a random point after it;
 * - "close": the last sale's sync slowed at the service, "Close register" pressed while it runs,
 *   killed at a random point of the close or once the Z report shows.
 */
async function killThroughThePage(target, random) {
  const pick = (items) => items[Math.floor(random() * items.length)];
  // A register of its own (the desktop window sells on R1), so that its closes are its own.
  await control("pos/register-settings", {
    registerCode: pageRegister,
    settings: { maxCashMovement: null, maxCashDifference: null },
  });
  const { code } = await control("pos/pairing-code", { registerCode: pageRegister });
  // The pairing link a manager hands out: the page reads its code when it starts.
  await target.start({ signedIn: false, address: `${tillPage}#pair=${code}` });
  await toSaleScreen(target.page());
  const { secret } = await target.storedDevice();
  await target.close();
  await target.start({ signedIn: false });
  await toSaleScreen(target.page());
  console.log(`  ${elapsed()} ${target.name} (the till page): paired, the register open`);

  const record = { shown: [], interrupted: [], closings: [] };
  const known = () => record.shown.map((sale) => sale.number);
  // This device's orders: their numbers start with the register's code and the device's number.
  let prefix = null;
  let fastest = 1000;
  const sell = async (page) => {
    const { amount, complete } = await payExact(page, pick(basket));
    const started = Date.now();
    await complete.click();
    const number = await shownNumber(page, known());
    record.shown.push({ number, amount });
    prefix ??= number.replace(/\d+$/, "");
    fastest = Math.min(fastest, Date.now() - started);
  };
  const flows = ["payment", "close", "batches"];

  for (let round = 1; round <= pageRounds; round += 1) {
    const flow = flows[(round - 1) % flows.length];
    const page = target.page();
    const context = page.context();
    let point;
    let interrupted = null;
    // The Z reports the service answered to the page's close, read as they arrive (null when the
    // kill came before the page had the whole answer).
    const closings = [];
    page.on("response", (answer) => {
      const shift = shiftClose.exec(new URL(answer.url()).pathname);
      if (shift && answer.ok())
        closings.push(
          answer.json().then(
            ({ report }) => ({ shiftId: Number(shift[1]), orderCount: report.orderCount }),
            () => null,
          ),
        );
    });

    if (flow === "payment") {
      for (let count = 1 + Math.floor(random() * 2); count > 0; count -= 1) await sell(page);
      // Within the time the quickest sale took from the press to showing complete, counted from
      // the press itself (a click answers only once it was dispatched, by when a quick checkout
      // has often written its order): the kill may come before, during or after the writes.
      const delay = Math.floor(random() * fastest);
      const { amount, complete } = await payExact(page, pick(basket));
      const pressed = complete.click().catch(() => {});
      await sleep(delay);
      const number = completeNotice.exec(await page.evaluate(() => document.body.innerText))?.[1];
      interrupted = number && !known().includes(number) ? null : { amount };
      if (!interrupted) record.shown.push({ number, amount });
      point = `${delay} ms after "Complete sale"`;
      await target.kill();
      await pressed;
    } else if (flow === "batches") {
      await context.setOffline(true);
      for (let count = await waitingOnDevice(page); count <= syncBatch; count += 1) await sell(page);
      const queued = await waitingOnDevice(page);
      // The service holds each batch's answer: the kill comes while the first or the second is
      // held (both stored, the page not told), or at a random point after they were answered.
      await control("pos/fault", { kind: "hold", path: "/api/pos/orders/sync", device: secret, times: 2 });
      const before = (await serviceOrders(prefix)).length;
      const stored = (count, what) =>
        waitFor(what, async () => (await serviceOrders(prefix)).length >= before + count, startTime);
      await context.setOffline(false);
      await stored(1, "the first batch stored at the service");
      const choice = random();
      if (choice < 1 / 3) point = "while the service held the first batch's answer";
      else {
        await control("pos/release", { device: secret });
        await stored(queued, "the second batch stored at the service");
        if (choice < 2 / 3) point = "while the service held the second batch's answer";
        else {
          const delay = Math.floor(random() * 100);
          await control("pos/release", { device: secret });
          await sleep(delay);
          point = `${delay} ms after the second batch's answer`;
        }
      }
      point += ` (${(await serviceOrders(prefix)).length - before} of ${queued} queued stored)`;
      await target.kill();
      await control("pos/release", { device: secret });
    } else {
      if (random() < 0.5) await sell(page);
      // The last sale's sync waits at the service before it stores anything, so that the close
      // meets a running sync whose order has not arrived.
      await control("pos/fault", { kind: "stall", path: "/api/pos/orders/sync", device: secret });
      await sell(page);
      await waitFor("the last sale's sync to wait at the service", async () => (await held(secret)) > 0, startTime);
      await page.getByRole("button", { name: "Menu" }).click();
      await page.getByRole("button", { name: "Close the register" }).click();
      const close = page.getByRole("dialog", { name: "Close the register" });
      await close.getByLabel("Cash counted").first().fill("0", { timeout: startTime });
      const closeAnswered = page
        .waitForResponse((answer) => shiftClose.test(new URL(answer.url()).pathname), { timeout: closeWindow })
        .then(
          () => true,
          () => false,
        );
      await close.getByRole("button", { name: "Close register" }).click({ timeout: startTime });
      // A close that does not wait for the running sync is answered within moments of the press
      // (its Z report read before the sync goes on); one that waits sends nothing until then.
      const closedEarly = await closeAnswered;
      await Promise.all(closings);
      await control("pos/release", { device: secret });
      const early = closedEarly ? "; the close was answered before the running sync stored its order" : "";
      if (random() < 0.35) {
        await page.getByRole("dialog", { name: "Z report" }).waitFor({ timeout: startTime });
        const delay = Math.floor(random() * 300);
        await sleep(delay);
        point = `${delay} ms after the Z report showed${early}`;
      } else {
        const delay = Math.floor(random() * 2000);
        await sleep(delay);
        point = `${delay} ms after the running sync went on, "Close register" pressed before${early}`;
      }
      await target.kill();
    }
    for (const closing of await Promise.all(closings)) if (closing) record.closings.push(closing);

    await target.start({ signedIn: false });
    const restarted = target.page();
    await toSaleScreen(restarted);
    if (interrupted) {
      // The page shows its sale screen before it has read the open sales from the device, so an
      // empty cart just after the start says nothing yet: the open sales the device holds decide
      // whether the cart stayed open, and the page must then show that cart.
      const lines = await storedActiveLines(restarted);
      interrupted.cartOpen = lines > 0;
      if (interrupted.cartOpen)
        await waitFor(
          "the page to show the cart the device holds",
          async () => (await restarted.locator(".pos-cart__line").count()) === lines,
          startTime,
        );
      record.interrupted.push(interrupted);
      if (interrupted.cartOpen) {
        const { amount, complete } = await payOpenCart(restarted);
        await complete.click();
        record.shown.push({
          number: await shownNumber(restarted, known()),
          amount,
        });
      }
    }
    // A batch's hold the kill left armed holds the resent batch: each look releases it.
    await waitFor(
      "the page's sync to send the queue",
      async () => (await control("pos/release", { device: secret })) && (await waitingOnDevice(restarted)) === 0,
      startTime,
    ).catch(() => {});
    const { problems, counts } = checkShownSales({
      ...record,
      service: await serviceOrders(prefix),
      waiting: await waitingOnDevice(restarted),
    });
    console.log(
      `  ${elapsed()} ${target.name} round ${round} (${flow}): killed ${point}` +
        `${interrupted ? (interrupted.cartOpen ? ", the cart stayed open" : ", the payment had landed") : ""}; ` +
        `${counts.shown} shown complete, ${counts.interrupted} interrupted (${counts.landed} landed), ` +
        `${counts.atService} at the service, ${record.closings.length} closed`,
    );
    if (problems.length > 0)
      throw new Error(`after round ${round} (TILL_CRASH_SEED=${seed}):\n  ${problems.join("\n  ")}`);
  }
}

let script = null;
try {
  service = await startLocalService(serviceScript, apiOrigin);
  const dist = join(webRoot, "dist");
  const built = (name) => readFileSync(join(dist, "assets", name), "utf8").includes(builtApiOrigin);
  if (!readdirSync(join(dist, "assets")).some((name) => name.endsWith(".js") && built(name)))
    throw new Error(`the client in web/dist was not built for ${builtApiOrigin} (make web API_ORIGIN=...)`);
  server = createDistServer(dist, { apiOrigin: apiOrigin.origin, builtApiOrigin });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(webPort, "127.0.0.1", resolve);
  });
  script = await harnessScript("tillEngine");
  console.log(`  ${elapsed()} the service, the client's server and the harness ready`);
} catch (error) {
  console.log(`till-crash: could not start: ${error.message}`);
  process.exit(1);
}

// Both programs at once, each paired as a device of its own, on the one service.
const only = process.env.TILL_CRASH_TARGETS ?? "chromium,desktop";
const chromiumProfile = mkdtempSync(join(tmpdir(), "kestrane-till-crash-chromium-"));
const chromiumRun = chromiumTarget(null, chromiumProfile);
const desktopRun = desktopTarget(script);
await Promise.all([
  runCase(
    results,
    "Chromium with a persistent profile, killed in the till page's payment, its multi-batch sync and its close, loses, doubles and changes no sale",
    async () => {
      if (!only.includes("chromium")) throw new Skipped("left out by TILL_CRASH_TARGETS");
      await killThroughThePage(chromiumRun, randomFrom(seed));
    },
    async () => {
      await chromiumRun.dispose();
      rmSync(chromiumProfile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    },
  ),
  runCase(
    results,
    "the desktop program's till window, killed mid-sale and mid-sync, loses and duplicates no sale",
    async () => {
      if (!only.includes("desktop")) throw new Skipped("left out by TILL_CRASH_TARGETS");
      if (!shell || !existsSync(shell) || !process.env.DISPLAY)
        throw new Skipped("no test build of the shell (make shell-test) or no display");
      await killRepeatedly(desktopRun, randomFrom(seed + 1));
    },
    () => desktopRun.dispose(),
  ),
]);

const failures = writeJunit(junitPath, "till-crash", results);
console.log(`till-crash: seed ${seed}`);
process.exit(failures > 0 ? 1 : 0);
