// Shared by the start-weight benchmarks: which of the built client's own files
// Chromium fetches when it opens a path cold (a new browser, empty cache), and
// their Brotli size (quality 11).
import { readFileSync } from "node:fs";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";
import { createDistServer } from "./serve-dist.mjs";

export function brotliSize(file) {
  const options = { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } };
  return brotliCompressSync(readFileSync(file), options).length;
}

/**
 * Opens `path` of the client in dist and waits until `ready` (a function run in
 * the page) answers true, checked on every frame. Answers the client's own
 * files requested before that moment and after it (until the network is idle):
 * two maps from path (with its leading "/") to resource type. Requests to the
 * service go to `apiOrigin` as the client was built; the caller starts the
 * service there. Anything else outside the client's origin is aborted.
 */
export async function loadedAssets(dist, path, { ready, apiOrigin, timeout = 30_000 }) {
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
  const before = new Map();
  const after = new Map();
  let usable = false;
  try {
    const page = await browser.newPage();
    await page.route(
      (url) => !url.href.startsWith(origin) && !(apiOrigin && url.href.startsWith(apiOrigin)),
      (route) => route.abort(),
    );
    page.on("request", (request) => {
      if (!request.url().startsWith(origin)) return;
      (usable ? after : before).set(new URL(request.url()).pathname, request.resourceType());
    });
    await page.goto(origin + path);
    await page.waitForFunction(ready, null, { polling: "raf", timeout });
    usable = true;
    await page.waitForLoadState("networkidle");
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  return { before, after };
}
