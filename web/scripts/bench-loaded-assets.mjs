// Shared by the start-weight benchmarks: which of the built client's own files
// Chromium fetches when it opens a path, and their Brotli size (quality 11).
import { readFileSync } from "node:fs";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";
import { createDistServer } from "./serve-dist.mjs";

export function brotliSize(file) {
  const options = { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } };
  return brotliCompressSync(readFileSync(file), options).length;
}

// Opens `path` of the client in dist and answers a map from each fetched file's
// path (with its leading "/") to its resource type, for the types asked for.
// Requests that leave the client's own origin are aborted: the service is never reached.
export async function loadedAssets(dist, path, types) {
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
    await page.route(
      (url) => !url.href.startsWith(origin),
      (route) => route.abort(),
    );
    page.on("response", (response) => {
      const type = response.request().resourceType();
      if (types.includes(type) && response.url().startsWith(origin)) {
        loaded.set(new URL(response.url()).pathname, type);
      }
    });
    await page.goto(origin + path, { waitUntil: "networkidle" });
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  return loaded;
}
