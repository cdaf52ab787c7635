// Serves the built client like its hosts do: files from dist/, the web
// deployment's own images from deploy/images/ (they are not part of the client
// build the desktop app embeds), and the host page for every other path so that
// each client route loads the application.
//   node scripts/serve-dist.mjs [--port 4173] [--host 127.0.0.1] [--dir dist]
//                               [--api-origin ORIGIN --built-api-origin ORIGIN]
// With --api-origin, the scripts are served as if the client had been built for
// that service origin instead of the one it was built for, so that parallel
// test workers each reach their own local service with one build.
import { createReadStream, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const CONTENT_TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".jpg": "image/jpeg",
  ".webp": "image/webp",
  ".woff": "font/woff",
  ".woff2": "font/woff2",
  ".ttf": "font/ttf",
  ".eot": "application/vnd.ms-fontobject",
  ".txt": "text/plain; charset=utf-8",
  ".map": "application/json",
};

function fileAt(root, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  const candidate = resolve(root, "." + decoded);
  if (candidate !== root && !candidate.startsWith(root + sep)) return null;
  try {
    return statSync(candidate).isFile() ? candidate : null;
  } catch {
    return null;
  }
}

const deployImages = fileURLToPath(new URL("../deploy/images", import.meta.url));

export function createDistServer(dir, { apiOrigin, builtApiOrigin } = {}) {
  const root = resolve(dir);
  const rewrite = apiOrigin && builtApiOrigin && apiOrigin !== builtApiOrigin;
  const rewritten = new Map();
  const scriptText = (file) => {
    if (!rewritten.has(file)) {
      rewritten.set(file, Buffer.from(readFileSync(file, "utf8").split(builtApiOrigin).join(apiOrigin)));
    }
    return rewritten.get(file);
  };
  const indexPath = join(root, "index.html");
  return createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const { pathname } = new URL(request.url ?? "/", "http://dist.invalid");
    let file = pathname.startsWith("/images/")
      ? fileAt(deployImages, pathname.slice("/images".length))
      : fileAt(root, pathname);
    if (!file) {
      // A missing file with an extension (a stale asset) is a 404, never the host page.
      if (extname(pathname) !== "" && !pathname.endsWith(".html")) {
        response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found");
        return;
      }
      file = indexPath;
    }
    const type = CONTENT_TYPES[extname(file).toLowerCase()] ?? "application/octet-stream";
    const immutable = file.startsWith(join(root, "assets") + sep);
    const body = rewrite && file.endsWith(".js") ? scriptText(file) : null;
    response.writeHead(200, {
      "Content-Type": type,
      "Content-Length": body ? body.length : statSync(file).size,
      "Cache-Control": immutable ? "public, max-age=31536000, immutable" : "no-cache",
    });
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    if (body) response.end(body);
    else createReadStream(file).pipe(response);
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === resolve(process.argv[1])) {
  const { values } = parseArgs({
    options: {
      port: { type: "string", default: "4173" },
      host: { type: "string", default: "127.0.0.1" },
      dir: { type: "string", default: fileURLToPath(new URL("../dist", import.meta.url)) },
      "api-origin": { type: "string" },
      "built-api-origin": { type: "string" },
    },
  });
  const server = createDistServer(values.dir, {
    apiOrigin: values["api-origin"],
    builtApiOrigin: values["built-api-origin"],
  });
  server.on("error", (error) => {
    console.error(`serve-dist: ${error.message}`);
    process.exit(1);
  });
  server.listen(Number(values.port), values.host, () => {
    console.log(`listening on http://${values.host}:${server.address().port}`);
  });
  const stop = () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();
  };
  process.once("SIGTERM", stop);
  process.once("SIGINT", stop);
}
