// Prints the bytes of JavaScript and CSS that the host page loads at start, as
// Chromium fetches them, uncompressed and Brotli-compressed (quality 11).
import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliSize, loadedAssets } from "./bench-loaded-assets.mjs";

const dist = fileURLToPath(new URL("../dist", import.meta.url));
if (!existsSync(join(dist, "index.html"))) {
  console.log("web-bytes: no web/dist; build the client first (make web)");
  process.exit(0);
}

const loaded = await loadedAssets(dist, "/", ["script", "stylesheet"]);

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
