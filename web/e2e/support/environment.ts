import { fileURLToPath } from "node:url";

/** Where the end-to-end runs find the built client, the local service and the browser. */
export const webRoot = fileURLToPath(new URL("../..", import.meta.url));
export const distDir = fileURLToPath(new URL("../../dist", import.meta.url));
export const serviceEntry = fileURLToPath(new URL("../../../local-service/dist/server.js", import.meta.url));
export const serveDistEntry = fileURLToPath(new URL("../../scripts/serve-dist.mjs", import.meta.url));

/** The service origin the client was built against (the build reads the same variable). */
export const builtApiOrigin = (process.env.API_ORIGIN ?? "http://127.0.0.1:8787").replace(/\/+$/, "");
export const baseWebPort = Number(process.env.E2E_WEB_PORT ?? 4173);

/**
 * Each test worker has a local service and a client server of its own, so that
 * tests which reset or change the service's state never meet another worker's.
 * The first worker uses API_ORIGIN and E2E_WEB_PORT; the global set-up gives the
 * others free ports and lists them all in E2E_WORKER_SERVERS.
 */
export type WorkerServers = { apiOrigin: string; webPort: number };
const workerServers: WorkerServers[] = JSON.parse(process.env.E2E_WORKER_SERVERS ?? "[]");
const mine = workerServers[Number(process.env.TEST_PARALLEL_INDEX ?? 0)];

/** This worker's service origin: the client it is served calls it. */
export const apiOrigin = mine?.apiOrigin ?? builtApiOrigin;
export const webPort = mine?.webPort ?? baseWebPort;
export const webOrigin = `http://127.0.0.1:${webPort}`;
/**
 * The headless build of Chromium (the same engine without the desktop browser's windows, tab
 * strip and their pages): for the same flows it took about a third less processor time and
 * wall time than the full browser in headless mode. CHROMIUM chooses another.
 */
export const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium-headless-shell";
/** The full browser, for the flows that need what only it has: its PDF viewer, its profile on disk. */
export const fullChromiumPath = process.env.CHROMIUM_FULL ?? "/usr/bin/chromium";

/**
 * Features a headless test browser has no use for. For a new window Chromium loads the
 * address bar's pop-up (a page of its own, never shown) in a second renderer: some 7 s of
 * processor time on a loaded machine, at each browser start, each new context and each
 * window opened after the last one closed. The runner passes its own `--disable-features`
 * list, and Chromium keeps only the last one it is given, so the runner's list (Playwright
 * 1.66: redirects under interception, storage partitioning, paint holding, requests to
 * Google's services at start) is repeated here.
 */
const disabledFeatures = [
  "AimEnabled",
  "AvoidCorsURLLoaderRestartOnRedirect",
  "AvoidUnnecessaryBeforeUnloadCheckSync",
  "DestroyProfileOnBrowserClose",
  "HttpsFirstBalancedModeAutoEnable",
  "HttpsUpgrades",
  "LensOverlay",
  "MediaRouter",
  "NetworkTimeServiceQuerying",
  "OptimizationHints",
  "PaintHolding",
  "PreconnectToSearch",
  "SuppressFullscreenFromUnfocusedView",
  "ThirdPartyStoragePartitioning",
  "PreloadTopChromeWebUI",
  "WebUIOmniboxPopup",
  "WebUIOmniboxFullPopup",
  "WebUIOmniboxAimPopup",
];

export const chromiumArgs = [
  "--no-sandbox",
  "--disable-gpu",
  // Compositing is in software already; in the browser process it spares a GPU process and
  // the messages to it (about 0.4 s of processor time per page load).
  "--in-process-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  `--disable-features=${disabledFeatures.join(",")}`,
  // All pages of a test browser share one renderer. Each test opens a page of its own, and
  // each new page had a new renderer process: its start and a cold script engine cost about
  // 2 of the 6.7 processor-seconds of loading a list page on a loaded machine, where one
  // renderer kept from page to page brings it to 5.0.
  "--renderer-process-limit=1",
];
