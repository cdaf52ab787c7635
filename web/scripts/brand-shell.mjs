// After the build: fills the brand slot of dist/index.html with the default brand
// (the page the desktop app embeds) and writes one host page per brand of the
// table to dist-brands/<key>/index.html for web deployments.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const SLOT_START = "<!--brand:start-->";
export const SLOT_END = "<!--brand:end-->";

const webRoot = join(dirname(fileURLToPath(import.meta.url)), "..");

export function loadBrandTable(path = join(webRoot, "src/brands/brandTable.json")) {
  return JSON.parse(readFileSync(path, "utf8"));
}

/** The `Brand` record of a table entry, with its six fields in slot order. */
export function brandRecord(key, entry) {
  return {
    key,
    name: entry.name,
    themeColor: entry.themeColor,
    supportEmail: entry.supportEmail,
    marketingUrl: entry.marketingUrl,
    tillUrl: entry.tillUrl,
  };
}

export function escapeHtml(text) {
  return String(text)
    .replaceAll("&", "&amp;")
    .replaceAll("<", "&lt;")
    .replaceAll(">", "&gt;")
    .replaceAll('"', "&quot;")
    .replaceAll("'", "&#39;");
}

/** JSON that cannot end the script element or open a comment inside it. */
export function scriptJson(value) {
  return JSON.stringify(value)
    .replaceAll("<", "\\u003c")
    .replaceAll(">", "\\u003e")
    .replaceAll("&", "\\u0026")
    .replaceAll("\u2028", "\\u2028")
    .replaceAll("\u2029", "\\u2029");
}

export function brandSlot(brand) {
  return [
    `<meta name="theme-color" content="${escapeHtml(brand.themeColor)}" />`,
    `<meta name="apple-mobile-web-app-title" content="${escapeHtml(brand.name)}" />`,
    `<title>${escapeHtml(brand.name)}</title>`,
    `<script>window.__BRAND__ = ${scriptJson(brand)};</script>`,
  ].join("");
}

/** Replaces whatever sits between the slot markers with the brand's slot items. */
export function fillBrandSlot(html, brand) {
  const start = html.indexOf(SLOT_START);
  const end = html.indexOf(SLOT_END, start + SLOT_START.length);
  if (start === -1 || end === -1) {
    throw new Error(`The host page has no brand slot (${SLOT_START} … ${SLOT_END}).`);
  }
  return html.slice(0, start + SLOT_START.length) + brandSlot(brand) + html.slice(end);
}

const loopbackHosts = new Set(["127.0.0.1", "localhost", "[::1]"]);

/**
 * The till address of a local run: the client's own origin when it is served on this machine
 * (loopback, http or https, no path); null for any other address, which keeps the brand's till.
 */
export function localTillUrl(appOrigin) {
  if (typeof appOrigin !== "string" || appOrigin === "") return null;
  let url;
  try {
    url = new URL(appOrigin);
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  if (!loopbackHosts.has(url.hostname) || url.pathname !== "/" || url.search || url.hash) return null;
  return url.origin;
}

/**
 * Writes dist/index.html with the default brand and one page per brand under `brandsDir`.
 * `localTill` (a local run's own origin, from `localTillUrl`) becomes the embedded page's till
 * address, so that "Open the POS" opens this client's till; the deployments' pages keep theirs.
 */
export function writeBrandPages({ distDir, brandsDir, table, localTill = null }) {
  const pagePath = join(distDir, "index.html");
  const page = readFileSync(pagePath, "utf8");
  const defaultEntry = table.brands[table.defaultKey];
  if (!defaultEntry) throw new Error(`The brand table has no default brand "${table.defaultKey}".`);
  const embedded = brandRecord(table.defaultKey, defaultEntry);
  writeFileSync(pagePath, fillBrandSlot(page, localTill ? { ...embedded, tillUrl: localTill } : embedded));
  const written = [];
  for (const [key, entry] of Object.entries(table.brands)) {
    if (!/^[a-z0-9-]+$/.test(key)) throw new Error(`Brand key "${key}" is not a plain lower-case name.`);
    const target = join(brandsDir, key, "index.html");
    mkdirSync(dirname(target), { recursive: true });
    writeFileSync(target, fillBrandSlot(page, brandRecord(key, entry)));
    written.push(target);
  }
  return written;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const written = writeBrandPages({
    distDir: join(webRoot, "dist"),
    brandsDir: join(webRoot, "dist-brands"),
    table: loadBrandTable(),
    localTill: localTillUrl(process.env.VITE_WEB_APP_ORIGIN),
  });
  console.log(`brand-shell: dist/index.html and ${written.length} brand pages in dist-brands/`);
}
