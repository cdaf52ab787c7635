// A throw-away HTTPS file server for the updater's tests: serves the files
// under --root on 127.0.0.1 (port 0 picks a free one) with the given key and
// certificate, and prints "listening <port>" once it accepts connections.
// Files are read per request, so a test may change them while it runs.
import { readFile } from "node:fs/promises";
import https from "node:https";
import path from "node:path";
import { parseArgs } from "node:util";

const { values } = parseArgs({
  options: {
    root: { type: "string" },
    cert: { type: "string" },
    key: { type: "string" },
    port: { type: "string", default: "0" },
  },
});
const root = path.resolve(values.root);

const server = https.createServer(
  { cert: await readFile(values.cert), key: await readFile(values.key) },
  async (request, response) => {
    const wanted = path.resolve(root, "." + decodeURIComponent(new URL(request.url, "https://x").pathname));
    if (!wanted.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(wanted);
      // Large files go out in pieces, as a real download would.
      response.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": body.length });
      for (let at = 0; at < body.length; at += 64 * 1024) {
        response.write(body.subarray(at, at + 64 * 1024));
      }
      response.end();
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  },
);
server.listen(Number(values.port), "127.0.0.1", () => {
  process.stdout.write(`listening ${server.address().port}\n`);
});
process.on("SIGTERM", () => server.close(() => process.exit(0)));
