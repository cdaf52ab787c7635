// What the client benches in Chromium share: the built client served from web/dist, the local
// service started on API_ORIGIN, a signed-in demo user's token and a headless Chromium. Each
// bench opens its own pages; `close` stops all of it (the service by its process id).
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { startLocalService } from "../lib/local-service.mjs";

export const root = fileURLToPath(new URL("../../", import.meta.url));
const web = join(root, "web");
const dist = join(web, "dist");
const serviceEntry = join(root, "local-service", "dist", "server.js");

/** Why the benches cannot run yet, or null when the client and the service are built. */
export function missingBuild() {
  return existsSync(join(dist, "index.html")) && existsSync(serviceEntry)
    ? null
    : "build the client and the local service first: make web local-service";
}

export const apiOrigin = new URL(process.env.API_ORIGIN ?? "http://127.0.0.1:8787");

function stopService(child) {
  if (child && child.exitCode === null && child.signalCode === null) process.kill(child.pid, "SIGTERM");
}

async function signIn() {
  const answer = await fetch(`${apiOrigin.origin}/api/security/authentication_token`, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Client-Mode": "native" },
    body: JSON.stringify({
      email: "demo@kestrane.test",
      password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
      remember: true,
    }),
  });
  const { token } = await answer.json();
  return token;
}

/**
 * Starts the service, the client's server and Chromium; `origin` is where the client is served.
 * On a failure part-way, what already started is stopped before the error goes on.
 */
export async function openBrowserBench() {
  const { chromium } = createRequire(join(web, "package.json"))("playwright-core");
  const { createDistServer } = await import(join(web, "scripts", "serve-dist.mjs"));
  const server = createDistServer(dist);
  let service;
  let browser;
  const close = async () => {
    await browser?.close();
    server.close();
    server.closeAllConnections?.();
    stopService(service);
  };
  try {
    // A loaded machine can take far longer than a quiet one to start the service.
    service = await startLocalService(serviceEntry, apiOrigin, { timeoutMs: 60_000 });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    const token = await signIn();
    browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
      ],
    });
    return { origin, token, browser, close };
  } catch (error) {
    await close();
    throw error;
  }
}

/** An end-to-end harness entry (web/e2e/harness/NAME.ts) bundled as one script for a page. */
export async function harnessScript(name) {
  const { build } = await import(pathToFileURL(createRequire(join(web, "package.json")).resolve("vite")).href);
  const result = await build({
    configFile: false,
    logLevel: "silent",
    root: web,
    define: {
      "import.meta.env.VITE_API_ORIGIN": JSON.stringify(apiOrigin.origin),
      "process.env.NODE_ENV": JSON.stringify("production"),
    },
    build: {
      write: false,
      minify: true,
      lib: { entry: join(web, "e2e", "harness", `${name}.ts`), formats: ["iife"], name: `${name}Bench`, fileName: name },
    },
  });
  return (Array.isArray(result) ? result[0] : result).output[0].code;
}

/** The value below which `share` (0–1) of the values lie. */
export function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

export { followNetwork } from "../../web/e2e/support/followNetwork.mjs";
