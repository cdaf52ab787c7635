import { fileURLToPath } from "node:url";

/** Where the end-to-end runs find the built client, the local service and the browser. */
export const webRoot = fileURLToPath(new URL("../..", import.meta.url));
export const distDir = fileURLToPath(new URL("../../dist", import.meta.url));
export const serviceEntry = fileURLToPath(new URL("../../../local-service/dist/server.js", import.meta.url));
export const serveDistEntry = fileURLToPath(new URL("../../scripts/serve-dist.mjs", import.meta.url));

/** The service origin the client was built against (the build reads the same variable). */
export const apiOrigin = (process.env.API_ORIGIN ?? "http://127.0.0.1:8787").replace(/\/+$/, "");
export const webPort = Number(process.env.E2E_WEB_PORT ?? 4173);
export const webOrigin = `http://127.0.0.1:${webPort}`;
export const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

export const chromiumArgs = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
