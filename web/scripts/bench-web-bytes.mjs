// Start weight of the sign-in route, cold, in Chromium: the built client's own
// files fetched from the first request until the sign-in form is usable (its
// e-mail and password fields and its submit button shown and enabled), with
// the local service answering on API_ORIGIN. Prints each file, then JavaScript
// + CSS raw and Brotli (quality 11) and the fonts, each beside its goal, and
// what the route fetches after the form is usable (nothing, until the user signs in).
import { existsSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { startLocalService } from "../../scripts/lib/local-service.mjs";
import { brotliSize, loadedAssets } from "./bench-loaded-assets.mjs";
import { atMost, figure, notMeasured } from "../../scripts/benches/figures.mjs";

const KB = 1000;
const goals = {
  code: {
    name: "sign-in route, JS + CSS before the form is usable, raw",
    limit: 600 * KB,
    text: "<= 600 KB",
  },
  brotli: {
    name: "sign-in route, JS + CSS before the form is usable, Brotli",
    limit: 200 * KB,
    text: "<= 200 KB",
  },
  fonts: { name: "sign-in route, fonts before the form is usable", limit: 100 * KB, text: "<= 100 KB" },
  // The route table and the schemas of the signed-in pages wait for the sign-in press.
  later: {
    name: "sign-in route, JS + CSS fetched after the form is usable, before signing in",
    limit: 0,
    text: "none",
  },
};
// WEB_DIST measures another build of the client (one built from an earlier commit, say).
const dist = process.env.WEB_DIST ?? fileURLToPath(new URL("../dist", import.meta.url));
const serviceEntry = fileURLToPath(new URL("../../local-service/dist/server.js", import.meta.url));
const apiOrigin = (process.env.API_ORIGIN ?? "http://127.0.0.1:8787").replace(/\/+$/, "");

const missAll = (why) => {
  for (const goal of Object.values(goals)) notMeasured(goal.name, goal.text, why);
};
if (!existsSync(join(dist, "index.html")) || !existsSync(serviceEntry)) {
  missAll("build the client and the local service first: make web local-service");
  process.exit(0);
}

// Runs in the page.
/* global document, HTMLElement */
const formUsable = () => {
  const usable = (element) =>
    element instanceof HTMLElement && !element.disabled && element.getClientRects().length > 0;
  const form = document.querySelector("form");
  return (
    !!form &&
    usable(form.querySelector('input[type="email"]')) &&
    usable(form.querySelector('input[type="password"]')) &&
    usable(form.querySelector('button[type="submit"]'))
  );
};

const kb = (bytes) => `${(bytes / KB).toFixed(1)} KB`;
let service;
try {
  service = await startLocalService(serviceEntry, apiOrigin);
  const { before, after } = await loadedAssets(dist, "/auth/login", { ready: formUsable, apiOrigin });
  const rows = [];
  const totals = { code: 0, brotli: 0, fonts: 0 };
  for (const [path, type] of before) {
    const file = join(dist, decodeURIComponent(path));
    if (!existsSync(file) || !statSync(file).isFile()) continue;
    const raw = statSync(file).size;
    if (type === "script" || type === "stylesheet") {
      const br = brotliSize(file);
      totals.code += raw;
      totals.brotli += br;
      rows.push(`  ${type.padEnd(10)} ${kb(raw).padStart(10)} ${kb(br).padStart(10)} br  ${path}`);
    } else if (type === "font") {
      totals.fonts += raw;
      rows.push(`  ${type.padEnd(10)} ${kb(raw).padStart(10)} ${"".padStart(10)}     ${path}`);
    }
  }
  console.log("web-bytes: files fetched before the sign-in form is usable (cold)");
  for (const row of rows) console.log(row);
  const later = [...after].filter(([, type]) => ["script", "stylesheet", "font"].includes(type));
  const laterBytes = later.reduce((sum, [path]) => sum + statSync(join(dist, path)).size, 0);
  console.log(`  after the form is usable: ${later.length} more files, ${kb(laterBytes)}`);
  for (const [path] of later) console.log(`    ${path}`);
  totals.later = later
    .filter(([, type]) => type === "script" || type === "stylesheet")
    .reduce((sum, [path]) => sum + statSync(join(dist, path)).size, 0);
  const allJs = readdirSync(join(dist, "assets")).filter((name) => name.endsWith(".js"));
  const allJsBytes = allJs.reduce((sum, name) => sum + statSync(join(dist, "assets", name)).size, 0);
  console.log(`  every JS chunk of the build: ${allJs.length} files, ${kb(allJsBytes)}`);
  for (const key of ["code", "brotli", "fonts", "later"]) {
    const goal = goals[key];
    figure(goal.name, `${totals[key]} B (${kb(totals[key])})`, goal.text, atMost(totals[key], goal.limit));
  }
} catch (error) {
  missAll(error.message.split("\n")[0]);
} finally {
  if (service && service.exitCode === null) service.kill("SIGTERM");
}
