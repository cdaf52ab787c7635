// The home dashboard in Chromium against the local service.
// 1. Opened in the running app: the app is opened on a page of another area and left to settle,
//    then the address changes to /dashboard/ inside it, as a menu link does; measured from that
//    navigation to the first frame after every section is there, nothing reads "Loading…" and
//    every chart is drawn. The reports area's code is not loaded yet, nor any of its answers: a
//    fresh browser context per visit. Median of 5.
// 2. The app opened on the dashboard: a fresh browser context per visit (nothing cached, a new
//    renderer), measured from the page's navigation to the same frame. Median of 5.
// 3. The reports area first opened: the scripts fetched in the first visit of 1 from the
//    navigation until the dashboard is painted are what the reports area adds (sizes of the
//    built files, raw and Brotli), at most 400 KB raw. The chart library's chunk must come with
//    them, not before. It is known by its content (the library marks the canvases it draws on
//    with "$chartjs"), not by its file name, which the bundler takes from whichever module
//    imports the library.
// 1 and 2 meet their goal under 1 s or, where the machine's load slows the renderer too, within
// 1.5 x the first paint of a static copy of the painted dashboard opened the same way.
import { existsSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { missingBuild, openBrowserBench, root } from "./browserBench.mjs";

const { figure, median, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);
const { brotliSize } = await import(
  join(root, "web", "scripts", "bench-loaded-assets.mjs")
);

const goals = {
  inApp: {
    name: "dashboard opened in the running app, navigation to every section painted",
    limit: 1000,
    ratio: 1.5,
    text: "< 1 s, or <= 1.5 x its static copy's first paint",
  },
  painted: {
    name: "app opened on the dashboard, navigation to every section painted",
    limit: 1000,
    ratio: 1.5,
    text: "< 1 s, or <= 1.5 x its static copy's first paint",
  },
  area: {
    name: "reports area first opened, JavaScript added (raw / Brotli)",
    limitBytes: 400_000,
    text: "<= 400 KB raw, the chart library fetched only with it",
  },
};
const missing = missingBuild();
if (missing) {
  for (const goal of Object.values(goals))
    notMeasured(goal.name, goal.text, missing);
  process.exit(0);
}
const runs = Number(process.env.WEB_DASHBOARD_RUNS ?? 5);
const otherArea = process.env.WEB_DASHBOARD_FROM ?? "/account";
const dist = join(root, "web", "dist");

// Runs in the page: resolves with performance.now() at the first frame after the dashboard is whole.
const watchPainted = (jwt) => {
  window.localStorage.setItem("qv_jwt", jwt);
  window.localStorage.setItem("qv_company", "1");
  window.localStorage.setItem("qv_analytics_consent", "denied");
  window.__watchDashboard = () =>
    new Promise((resolve) => {
      // Checked in each animation frame: a dashboard found whole there is painted by that frame;
      // found whole at once (outside a frame), by the next. A task of the highest priority posted
      // from the frame runs once its style, layout and paint are done, before the tasks the page
      // queued meanwhile, which a plain timer would wait behind though they come after the frame.
      const painted = () =>
        scheduler.postTask(() => resolve(performance.now()), {
          priority: "user-blocking",
        });
      const check = (inFrame) => {
        const main = document.querySelector("main");
        const sections = main
          ? main.querySelectorAll(".dashboard-controls").length
          : 0;
        const loading = main ? /Loading…/.test(main.textContent ?? "") : true;
        const charts = main ? [...main.querySelectorAll("canvas")] : [];
        // The chart library marks a canvas it draws on.
        const drawn = charts.every((canvas) => "$chartjs" in canvas);
        if (
          window.location.pathname.startsWith("/dashboard") &&
          sections > 0 &&
          !loading &&
          drawn
        ) {
          if (inFrame) painted();
          else requestAnimationFrame(painted);
        } else {
          requestAnimationFrame(() => check(true));
        }
      };
      check(false);
    });
};

const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

let bench;
try {
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;

  const times = [];
  let staticCopy = "";
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext({
      viewport: { width: 1280, height: 900 },
    });
    const page = await context.newPage();
    await page.addInitScript(watchPainted, token);
    await page.goto(`${origin}/dashboard/`, { waitUntil: "commit" });
    times.push(await page.evaluate(() => window.__watchDashboard()));
    if (run === runs - 1) {
      // Where the last visit's time went: the page's own start and the service's answers.
      const steps = await page.evaluate(() => {
        const [navigation] = performance.getEntriesByType("navigation");
        const answers = performance
          .getEntriesByType("resource")
          .filter((entry) => entry.name.includes("/api/"))
          .map(
            (entry) =>
              `${new URL(entry.name).pathname} ${entry.startTime.toFixed(0)}–${entry.responseEnd.toFixed(0)}`,
          );
        return [
          `DOM content loaded ${navigation?.domContentLoadedEventEnd.toFixed(0)}`,
          ...answers,
        ];
      });
      console.log(`  last visit (ms from navigation): ${steps.join("; ")}`);
      // The painted page as it stands, without its scripts and their preloads.
      staticCopy = await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        for (const node of copy.querySelectorAll(
          'script, link[rel="modulepreload"]',
        ))
          node.remove();
        return `<!doctype html>${copy.outerHTML}`;
      });
    }
    await context.close();
  }

  // What the renderer alone costs here: the static copy of the painted dashboard, no script at
  // all, opened the same way (fresh context, nothing cached); measured to its first paint.
  const floorTimes = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext({
      viewport: { width: 1280, height: 900 },
    });
    const page = await context.newPage();
    await page.route(`${origin}/static-dashboard.html`, (route) =>
      route.fulfill({ contentType: "text/html", body: staticCopy }),
    );
    await page.goto(`${origin}/static-dashboard.html`);
    floorTimes.push(
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const seen = () => {
              const [paint] = performance.getEntriesByName("first-paint");
              if (paint) resolve(paint.startTime);
              else setTimeout(seen, 20);
            };
            seen();
          }),
      ),
    );
    await context.close();
  }

  // In-app visits; the first one's scripts are what the reports area adds.
  const inAppTimes = [];
  const before = new Set();
  const added = new Set();
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext({
      viewport: { width: 1280, height: 900 },
    });
    const page = await context.newPage();
    await page.addInitScript(watchPainted, token);
    let opened = false;
    if (run === 0) {
      page.on("request", (request) => {
        const url = new URL(request.url());
        if (!request.url().startsWith(origin) || !url.pathname.endsWith(".js"))
          return;
        (opened ? added : before).add(url.pathname);
      });
    }
    await page.goto(`${origin}${otherArea}`);
    await page.waitForLoadState("networkidle");
    opened = true;
    inAppTimes.push(
      await page.evaluate(async () => {
        const start = performance.now();
        const painted = window.__watchDashboard();
        window.history.pushState(window.history.state, "", "/dashboard/");
        window.dispatchEvent(
          new PopStateEvent("popstate", { state: window.history.state }),
        );
        return (await painted) - start;
      }),
    );
    await page.waitForLoadState("networkidle");
    await context.close();
  }

  const files = [...added].map((path) => join(dist, decodeURIComponent(path)));
  const present = files.filter((file) => existsSync(file));
  const raw = present.reduce((sum, file) => sum + statSync(file).size, 0);
  const brotli = present.reduce((sum, file) => sum + brotliSize(file), 0);
  const isChart = (path) => {
    const file = join(dist, decodeURIComponent(path));
    return path.endsWith(".js") && existsSync(file) && readFileSync(file, "utf8").includes("$chartjs");
  };
  const chartEarly = [...before].some(isChart);
  const chartWithArea = [...added].some(isChart);

  const load = (await import("node:os")).loadavg()[0];
  const list = (values) => values.map((time) => time.toFixed(1)).join(", ");
  console.log(
    `web-dashboard: ${runs} visits of each kind, load ${load.toFixed(1)}`,
  );
  console.log(`  opened in the running app: ${list(inAppTimes)} ms`);
  console.log(`  app opened on it: ${list(times)} ms`);
  console.log(
    `  its static copy, no script, to first paint: ${list(floorTimes)} ms (median ${median(floorTimes).toFixed(1)})`,
  );
  console.log(
    `  opened from ${otherArea}: ${before.size} scripts before, ${added.size} added`,
  );
  for (const path of [...added].sort()) console.log(`    ${path}`);
  console.log(
    `  chart library: ${chartEarly ? "before the reports area" : chartWithArea ? "with the reports area" : "not fetched"}`,
  );
  // The static copy is the same page to the same renderer in the same run: where the machine's
  // load slows both, the ratio to it decides.
  const floor = median(floorTimes);
  for (const [goal, values] of [
    [goals.inApp, inAppTimes],
    [goals.painted, times],
  ]) {
    const value = median(values);
    const ratio = value / floor;
    figure(
      goal.name,
      `median ${value.toFixed(1)} ms, ${ratio.toFixed(2)} x the static copy's ${floor.toFixed(1)} ms`,
      goal.text,
      value < goal.limit || ratio <= goal.ratio ? "meets" : "misses",
    );
  }
  figure(
    goals.area.name,
    `${kb(raw)} / ${kb(brotli)} br in ${present.length} files; chart library ${chartEarly ? "before the area" : chartWithArea ? "with the area" : "not fetched"}`,
    goals.area.text,
    !chartEarly && chartWithArea && raw <= goals.area.limitBytes ? "meets" : "misses",
  );
} catch (error) {
  for (const goal of Object.values(goals))
    notMeasured(goal.name, goal.text, error.message.split("\n")[0]);
} finally {
  await bench?.close();
}
