// Prints the bytes of JavaScript and CSS that the host page loads at start, as
// Chromium fetches them, uncompressed and Brotli-compressed (quality 11).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";
import { createDistServer } from "./serve-dist.mjs";

const dist = fileURLToPath(new URL("../dist", import.meta.url));
if (!existsSync(join(dist, "index.html"))) {
  console.log("web-bytes: no web/dist; build the client first (make web)");
  process.exit(0);
}

function brotliSize(file) {
  try {
    return execFileSync("brotli", ["-c", "-q", "11", file], { maxBuffer: 64 * 1024 * 1024 }).length;
  } catch {
    const options = { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } };
    return brotliCompressSync(readFileSync(file), options).length;
  }
}

const server = createDistServer(dist);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
  ],
});
const loaded = new Map();
try {
  const page = await browser.newPage();
  // Only the client's own files count; calls to the service are not part of the start bytes.
  await page.route(
    (url) => !url.href.startsWith(origin),
    (route) => route.abort(),
  );
  page.on("response", (response) => {
    const type = response.request().resourceType();
    if ((type === "script" || type === "stylesheet") && response.url().startsWith(origin)) {
      loaded.set(new URL(response.url()).pathname, type);
    }
  });
  await page.goto(origin + "/", { waitUntil: "networkidle" });
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
}

const totals = { script: { raw: 0, br: 0, files: 0 }, stylesheet: { raw: 0, br: 0, files: 0 } };
const rows = [];
for (const [path, type] of loaded) {
  const file = join(dist, decodeURIComponent(path));
  if (!existsSync(file)) continue;
  const raw = statSync(file).size;
  const br = brotliSize(file);
  totals[type].raw += raw;
  totals[type].br += br;
  totals[type].files += 1;
  rows.push({ path, type, raw, br });
}
const kib = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + " KiB";
for (const { path, type, raw, br } of rows.sort((a, b) => b.raw - a.raw)) {
  console.log(`  ${type.padEnd(10)} ${kib(raw)} ${kib(br)} br  ${path}`);
}
for (const [type, label] of [
  ["script", "JavaScript"],
  ["stylesheet", "CSS"],
]) {
  const t = totals[type];
  console.log(`web-bytes ${label.padEnd(10)} files=${t.files} bytes=${t.raw} brotli=${t.br}`);
}
const all = totals.script.raw + totals.stylesheet.raw;
const allBr = totals.script.br + totals.stylesheet.br;
console.log(
  `web-bytes total      bytes=${all} brotli=${allBr} ratio=${all ? (allBr / all).toFixed(3) : "n/a"}`,
);
