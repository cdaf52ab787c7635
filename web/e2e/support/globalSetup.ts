import type { FullConfig } from "@playwright/test";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import {
  baseWebPort,
  builtApiOrigin as apiOrigin,
  distDir,
  serveDistEntry,
  serviceEntry,
  type WorkerServers,
} from "./environment";
import { startServer, stopServer, type Started } from "./processes";

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      server.close(() => resolve(port));
    });
  });
}

function checkBuilt(): void {
  if (!existsSync(join(distDir, "index.html"))) {
    throw new Error("The client is not built: run `make web` (or `npm run build` in web/) first.");
  }
  if (!existsSync(serviceEntry)) {
    throw new Error("The local service is not built: run `make local-service` first.");
  }
  const assets = join(distDir, "assets");
  const scripts = readdirSync(assets).filter((name) => name.endsWith(".js"));
  if (!scripts.some((name) => readFileSync(join(assets, name), "utf8").includes(apiOrigin))) {
    throw new Error(
      `The client in dist/ was not built for ${apiOrigin}: rebuild it with API_ORIGIN=${apiOrigin}.`,
    );
  }
}

/**
 * Starts one local service and one client server per test worker (see
 * environment.ts) and lists them in E2E_WORKER_SERVERS for the workers; the
 * returned function stops them all.
 */
export default async function globalSetup(config: FullConfig): Promise<() => Promise<void>> {
  checkBuilt();
  const apiUrl = new URL(apiOrigin);
  const host = apiUrl.hostname.replace(/^\[|\]$/g, "");
  const servers: WorkerServers[] = [{ apiOrigin, webPort: baseWebPort }];
  for (let index = 1; index < Math.max(1, config.workers); index++) {
    const [api, web] = [await freePort(), await freePort()];
    servers.push({ apiOrigin: `${apiUrl.protocol}//${apiUrl.hostname}:${api}`, webPort: web });
  }
  const started: Started[] = [];
  const stopAll = async () => {
    await Promise.all(started.splice(0).map(stopServer));
  };
  try {
    await Promise.all(
      servers.map(async (server, index) => {
        const port = new URL(server.apiOrigin).port || "80";
        started.push(
          await startServer(`local-service ${index}`, process.execPath, [
            serviceEntry,
            "--port",
            port,
            "--host",
            host,
          ]),
        );
        started.push(
          await startServer(`web ${index}`, process.execPath, [
            serveDistEntry,
            "--port",
            String(server.webPort),
            "--dir",
            distDir,
            "--built-api-origin",
            apiOrigin,
            "--api-origin",
            server.apiOrigin,
          ]),
        );
      }),
    );
  } catch (error) {
    await stopAll();
    throw error;
  }
  process.env.E2E_WORKER_SERVERS = JSON.stringify(servers);
  return stopAll;
}
