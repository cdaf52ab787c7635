import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { apiOrigin, distDir, serveDistEntry, serviceEntry, webPort } from "./environment";
import { startServer, stopServer, type Started } from "./processes";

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

/** Starts the local service and the built client; the returned function stops both. */
export default async function globalSetup(): Promise<() => Promise<void>> {
  checkBuilt();
  const apiUrl = new URL(apiOrigin);
  const started: Started[] = [];
  const stopAll = async () => {
    await Promise.all(started.splice(0).map(stopServer));
  };
  try {
    started.push(
      await startServer("local-service", process.execPath, [
        serviceEntry,
        "--port",
        apiUrl.port || "80",
        "--host",
        apiUrl.hostname.replace(/^\[|\]$/g, ""),
      ]),
    );
    started.push(
      await startServer("web", process.execPath, [
        serveDistEntry,
        "--port",
        String(webPort),
        "--dir",
        distDir,
      ]),
    );
  } catch (error) {
    await stopAll();
    throw error;
  }
  return stopAll;
}
