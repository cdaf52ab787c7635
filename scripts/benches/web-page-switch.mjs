// Page switches inside the running app, in Chromium against the local service.
// For each destination (the invoice list, the accounts list, the contacts list, the products
// list, a report, the till back office) the app is opened on another page and left to settle
// (network idle); then the address changes inside it the way a menu link changes it (the
// history entry pushed and the router told), and the switch is measured from that navigation to
// the end of the first frame after the destination is whole: at its address, its rows or
// sections shown, nothing busy, no skeleton and no "Loading…".
// - First visit: a fresh browser context per run, so the destination's code and answers are not
//   there yet; this is what a user waits for the first time a page is opened in a session.
// - Second visit: in the same context, back on the first page (whole again), then to the
//   destination again; its code is loaded and its answers may be cached.
// - First press on its menu entry: a fresh context on the first page, the menu panel holding the
//   destination's entry opened and the pointer rested on the entry until the network is idle
//   (a menu entry loads its page's code meanwhile, never its answers), then the entry pressed;
//   measured from the press's event. This is the first visit as a user makes it from the menu.
// Each is the median of WEB_PAGE_SWITCH_RUNS runs (5), printed with the longest main-thread task
// seen during the switch (a "longtask" observer installed before the app starts).
// Goal per switch: <= 100 ms, or, where the machine's load slows the renderer too, <= RATIO x the
// reference measured in the same run: the destination's painted content, copied as markup, put in
// place of the first page's content in the same running app (with the destination's style sheets
// added and applied beforehand) and painted (end of the frame). That
// is the same page drawn by the same renderer in the same window, with no code, no answers and no
// router at all, so it moves with the load and never with the client. RATIO is 2, as for a page of
// 100 rows against the plain table in the list bench.
import { join } from "node:path";
import { loadavg } from "node:os";
import {
  followNetwork,
  missingBuild,
  openBrowserBench,
  root,
} from "./browserBench.mjs";

const { figure, median, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);

const limit = 100;
const ratioLimit = 2;
const goalText = `<= ${limit} ms, or <= ${ratioLimit} x drawing its painted copy in place`;

// `ready` is what shows the destination whole besides the common signs (nothing busy or loading).
const tableRows = ".qv-table tbody tr:not(.qv-table__spacer) td";
const destinations = [
  { name: "invoice list", path: "/documents/invoice", ready: tableRows },
  { name: "accounts list", path: "/account/", ready: tableRows },
  { name: "contacts list", path: "/contact/", ready: tableRows },
  { name: "products list", path: "/product", ready: tableRows },
  {
    name: "customers report",
    path: "/report/customers",
    ready: ".kpi-strip__value",
  },
  {
    name: "till back office",
    path: "/pos/registers",
    ready: ".pos-register-card",
  },
];
const defaultFrom = "/pos/registers";
const otherFrom = "/product";
const only = process.env.WEB_PAGE_SWITCH_PAGES?.split(",");
const chosen = destinations.filter(
  (destination) => !only || only.includes(destination.name),
);
const visits = ["first", "second", "menu"];
const visitNames = {
  first: "first switch",
  second: "second switch",
  menu: "first press on its menu entry, the pointer rested on it",
};
const goalName = (destination, visit) =>
  `${destination.name}, ${visitNames[visit]}, painted whole`;

const missing = missingBuild();
if (missing) {
  for (const destination of chosen)
    for (const visit of visits)
      notMeasured(goalName(destination, visit), goalText, missing);
  process.exit(0);
}
const runs = Number(process.env.WEB_PAGE_SWITCH_RUNS ?? 5);

// Runs in the page before the app: signs in, records long tasks, and offers
// __watchWhole(path, ready), which resolves with performance.now() at the end of the first frame
// after the page at `path` is whole.
const preparePage = (jwt) => {
  window.localStorage.setItem("qv_jwt", jwt);
  window.localStorage.setItem("qv_company", "1");
  window.localStorage.setItem("qv_analytics_consent", "denied");
  window.__longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.__longTasks.push({
        start: entry.startTime,
        duration: entry.duration,
      });
  }).observe({ type: "longtask", buffered: true });
  const isWhole = (path, ready) => {
    const main = document.querySelector("main");
    // A menu entry may name the address without its closing slash.
    if (!main || !window.location.pathname.startsWith(path.replace(/\/$/, "")))
      return false;
    if (!main.querySelector(ready)) return false;
    if (
      document.querySelector(
        '[aria-busy="true"], .qv-skeleton, .app-loading-overlay',
      )
    )
      return false;
    // The chart library marks a canvas it has drawn on.
    if (
      [...main.querySelectorAll("canvas")].some(
        (canvas) => !("$chartjs" in canvas),
      )
    )
      return false;
    return !/Loading…/.test(main.textContent ?? "");
  };
  // Called from an animation frame, resolves with the time at the end of that frame: a task of
  // the highest priority posted from it runs once the frame's style, layout and paint are done,
  // before the tasks the page queued meanwhile (the effects that follow a render), which a plain
  // message would wait behind though they come after the frame.
  window.__afterFrame = (resolve) =>
    scheduler.postTask(() => resolve(performance.now()), {
      priority: "user-blocking",
    });
  window.__watchWhole = (path, ready) =>
    new Promise((resolve, reject) => {
      const stuck = setTimeout(
        () => reject(new Error(`${path} was not whole within 30 s`)),
        30_000,
      );
      const frameEnd = () => window.__afterFrame(resolve);
      // Checked in each animation frame: a page found whole there is painted by that frame, not
      // the next. Found whole at once (outside a frame), it is painted by the next frame.
      const check = (inFrame) => {
        if (!isWhole(path, ready)) {
          requestAnimationFrame(() => check(true));
          return;
        }
        clearTimeout(stuck);
        if (inFrame) frameEnd();
        else requestAnimationFrame(frameEnd);
      };
      check(false);
    });
  // A menu link's navigation: the entry pushed and the router told. Resolves with the switch's
  // time and its longest main-thread task.
  const timed = async (start, whole) => {
    const end = await whole;
    window.__painted = {
      markup: document.querySelector("main").innerHTML,
      sheets: [...document.querySelectorAll('link[rel="stylesheet"]')].map(
        (link) => link.href,
      ),
    };
    // A long task is reported once it has ended; let the last one in.
    await new Promise((resolve) => setTimeout(resolve, 0));
    const during = window.__longTasks.filter(
      (task) => task.start + task.duration > start && task.start < end,
    );
    return {
      time: end - start,
      longest: Math.max(0, ...during.map((task) => task.duration)),
    };
  };
  window.__switchTo = (path, ready) => {
    const start = performance.now();
    const whole = window.__watchWhole(path, ready);
    window.history.pushState(window.history.state, "", path);
    window.dispatchEvent(
      new PopStateEvent("popstate", { state: window.history.state }),
    );
    return timed(start, whole);
  };
  // A press on a menu entry, timed from the press's event.
  window.__expectPress = (path, ready) => {
    const whole = window.__watchWhole(path, ready);
    window.__pressed = new Promise((resolve) =>
      document.addEventListener(
        "click",
        (event) => resolve(timed(event.timeStamp, whole)),
        {
          capture: true,
          once: true,
        },
      ),
    );
  };
};

// The reference, on the first page once it is whole: the destination's painted content put in
// place of the page's content and painted, timed to the end of that frame. The destination's
// style sheets the first page lacks are added and applied first, so that the copy is drawn as the
// destination looks and only the drawing is timed.
const drawInPlace = async ({ markup, sheets }) => {
  const have = new Set(
    [...document.querySelectorAll('link[rel="stylesheet"]')].map(
      (link) => link.href,
    ),
  );
  await Promise.all(
    sheets
      .filter((href) => !have.has(href))
      .map(
        (href) =>
          new Promise((resolve, reject) => {
            const link = document.createElement("link");
            link.rel = "stylesheet";
            link.href = href;
            link.onload = resolve;
            link.onerror = () => reject(new Error(`${href} did not load`));
            document.head.append(link);
          }),
      ),
  );
  const frameEnd = () =>
    new Promise((resolve) =>
      requestAnimationFrame(() => window.__afterFrame(resolve)),
    );
  await frameEnd();
  const start = performance.now();
  document.querySelector("main").innerHTML = markup;
  return (await frameEnd()) - start;
};

const list = (values) => values.map((value) => value.toFixed(1)).join(", ");

let bench;
try {
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;
  const switchTo = (page, { path, ready }) =>
    page.evaluate(([to, whole]) => window.__switchTo(to, whole), [path, ready]);
  // A fresh context on `start`, whole and settled.
  const openOn = async (start) => {
    const context = await browser.newContext({
      viewport: { width: 1280, height: 900 },
    });
    const page = await context.newPage();
    const network = followNetwork(page);
    await page.addInitScript(preparePage, token);
    await page.goto(`${origin}${start.path}`);
    await page.evaluate(
      ([path, ready]) => window.__watchWhole(path, ready),
      [start.path, start.ready],
    );
    await network.settled();
    return { context, page, network };
  };

  console.log(
    `web-page-switch: ${runs} runs of each switch, load ${loadavg()[0].toFixed(1)} at the start`,
  );
  for (const destination of chosen) {
    try {
      const from = destination.path === defaultFrom ? otherFrom : defaultFrom;
      const start = destinations.find((entry) => entry.path === from);
      const first = [];
      const second = [];
      const menu = [];
      const reference = [];
      for (let run = 0; run < runs; run += 1) {
        const { context, page, network } = await openOn(start);
        first.push(await switchTo(page, destination));
        await network.settled();
        const painted = await page.evaluate(() => window.__painted);
        await switchTo(page, start);
        await network.settled();
        second.push(await switchTo(page, destination));
        await network.settled();
        await context.close();

        // The menu's way: its panel opened, the pointer on the entry until the page's code has
        // come (the entry loads it), then the press.
        const viaMenu = await openOn(start);
        const bare = destination.path.replace(/\/$/, "");
        const entry = viaMenu.page
          .locator(
            `.app-menu-link[href="${destination.path}"], .app-menu-link[href="${bare}"]`,
          )
          .first();
        for (const section of await viaMenu.page
          .locator(".app-topbar-section")
          .all()) {
          await section.click();
          if (await entry.isVisible()) break;
        }
        await entry.hover();
        await viaMenu.network.settled();
        await viaMenu.page.evaluate(
          ([path, ready]) => window.__expectPress(path, ready),
          [destination.path, destination.ready],
        );
        await entry.click();
        menu.push(await viaMenu.page.evaluate(() => window.__pressed));
        await viaMenu.context.close();

        // The reference in a running app that has not seen the destination.
        const fresh = await openOn(start);
        reference.push(await fresh.page.evaluate(drawInPlace, painted));
        await fresh.context.close();
      }
      const floor = median(reference);
      console.log(
        `  ${destination.name} (${destination.path}) from ${from}, load ${loadavg()[0].toFixed(1)}`,
      );
      console.log(
        `    first visit: ${list(first.map((entry) => entry.time))} ms`,
      );
      console.log(
        `    second visit: ${list(second.map((entry) => entry.time))} ms`,
      );
      console.log(
        `    first press on its menu entry: ${list(menu.map((entry) => entry.time))} ms`,
      );
      console.log(`    its painted copy drawn in place: ${list(reference)} ms`);
      for (const [visit, results] of [
        ["first", first],
        ["second", second],
        ["menu", menu],
      ]) {
        const value = median(results.map((entry) => entry.time));
        const longest = median(results.map((entry) => entry.longest));
        const ratio = value / floor;
        figure(
          goalName(destination, visit),
          `median ${value.toFixed(1)} ms (longest task ${longest.toFixed(0)} ms), ${ratio.toFixed(2)} x its copy's ${floor.toFixed(1)} ms`,
          goalText,
          value <= limit || ratio <= ratioLimit ? "meets" : "misses",
        );
      }
    } catch (error) {
      for (const visit of visits)
        notMeasured(
          goalName(destination, visit),
          goalText,
          error.message.split("\n")[0],
        );
    }
  }
} catch (error) {
  for (const destination of chosen)
    for (const visit of visits)
      notMeasured(
        goalName(destination, visit),
        goalText,
        error.message.split("\n")[0],
      );
} finally {
  await bench?.close();
}
