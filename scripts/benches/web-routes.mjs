// Loads the sign-in route of the built client in Chromium, records the scripts it
// fetches, and prints their bytes (raw and Brotli, quality 11) beside the total of
// all JavaScript chunks in web/dist/assets, so the split by route stays visible.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";

const web = fileURLToPath(new URL("../../web/", import.meta.url));
const dist = join(web, "dist");
if (!existsSync(join(dist, "index.html"))) {
  console.log("web-routes: no web/dist; build the client first (make web)");
  process.exit(0);
}
const { chromium } = createRequire(join(web, "package.json"))(
  "playwright-core",
);
const { createDistServer } = await import(
  join(web, "scripts", "serve-dist.mjs")
);

const brotli = (bytes) =>
  brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
  }).length;
const sizes = (files) =>
  files.reduce(
    (sum, file) => {
      const bytes = readFileSync(join(dist, file));
      return {
        raw: sum.raw + bytes.length,
        br: sum.br + brotli(bytes),
        files: sum.files + 1,
      };
    },
    { raw: 0, br: 0, files: 0 },
  );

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
const scripts = new Set();
try {
  const page = await browser.newPage();
  // Only the client's own files count; the service is never reached.
  await page.route(
    (url) => !url.href.startsWith(origin),
    (route) => route.abort(),
  );
  page.on("response", (response) => {
    if (
      response.request().resourceType() === "script" &&
      response.url().startsWith(origin)
    ) {
      scripts.add(new URL(response.url()).pathname.replace(/^\//, ""));
    }
  });
  await page.goto(`${origin}/auth/login`, { waitUntil: "networkidle" });
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const signIn = sizes([...scripts]);
const all = sizes(
  readdirSync(join(dist, "assets"))
    .filter((name) => name.endsWith(".js"))
    .map((name) => `assets/${name}`),
);
console.log(
  `sign-in route JS: ${signIn.files} files, ${kib(signIn.raw)} raw, ${kib(signIn.br)} brotli`,
);
console.log(
  `all JS chunks:    ${all.files} files, ${kib(all.raw)} raw, ${kib(all.br)} brotli`,
);
console.log(
  `sign-in share:    ${((100 * signIn.raw) / all.raw).toFixed(1)} % raw, ${((100 * signIn.br) / all.br).toFixed(1)} % brotli`,
);
