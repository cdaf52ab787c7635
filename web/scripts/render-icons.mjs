// Renders the PNG and ICO icons in public/ from favicon.svg and maskable-icon.svg
// with Debian's Chromium. The results are committed; run this again after
// changing either SVG:  node scripts/render-icons.mjs
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const publicDir = join(dirname(fileURLToPath(import.meta.url)), "..", "public");

const pngs = [
  { source: "favicon.svg", size: 180, target: "apple-touch-icon.png" },
  { source: "favicon.svg", size: 192, target: "pwa-192x192.png" },
  { source: "favicon.svg", size: 512, target: "pwa-512x512.png" },
  { source: "maskable-icon.svg", size: 512, target: "pwa-maskable-512x512.png" },
];
const icoSizes = [16, 32, 48];

async function render(page, source, size) {
  const svg = readFileSync(join(publicDir, source), "utf8");
  const url = `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`;
  await page.setViewportSize({ width: size, height: size });
  await page.setContent(
    `<html><body style="margin:0;background:transparent"><img src="${url}" width="${size}" height="${size}" style="display:block"></body></html>`,
  );
  await page.locator("img").evaluate((img) => img.decode());
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
}

/** An ICO file whose images are PNG streams (understood by every current system). */
function icoOf(images) {
  const header = Buffer.alloc(6);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  const entries = [];
  let offset = 6 + 16 * images.length;
  for (const { size, png } of images) {
    const entry = Buffer.alloc(16);
    entry.writeUInt8(size >= 256 ? 0 : size, 0);
    entry.writeUInt8(size >= 256 ? 0 : size, 1);
    entry.writeUInt8(0, 2);
    entry.writeUInt8(0, 3);
    entry.writeUInt16LE(1, 4);
    entry.writeUInt16LE(32, 6);
    entry.writeUInt32LE(png.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += png.length;
    entries.push(entry);
  }
  return Buffer.concat([header, ...entries, ...images.map((image) => image.png)]);
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const page = await browser.newPage({ deviceScaleFactor: 1 });
  for (const { source, size, target } of pngs) {
    writeFileSync(join(publicDir, target), await render(page, source, size));
  }
  const images = [];
  for (const size of icoSizes) images.push({ size, png: await render(page, "favicon.svg", size) });
  writeFileSync(join(publicDir, "favicon.ico"), icoOf(images));
} finally {
  await browser.close();
}
console.log("render-icons: wrote", [...pngs.map((p) => p.target), "favicon.ico"].join(", "));
