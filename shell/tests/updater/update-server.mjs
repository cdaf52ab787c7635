// A throw-away HTTPS file server for the updater's tests: serves the files
// under --root on 127.0.0.1 (port 0 picks a free one) with the given key and
// certificate, and prints "listening <port>" once it accepts connections.
// Files are read per request, so a test may change them while it runs.
// A query `?trickle=MS` sends the file one byte every MS milliseconds after
// its headers, and `?stall` sends the headers and then nothing.
import { createReadStream } from "node:fs";
import { readFile, stat } from "node:fs/promises";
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

function trickle(response, body, everyMs) {
  let at = 0;
  const timer = setInterval(() => {
    if (at >= body.length) {
      clearInterval(timer);
      response.end();
      return;
    }
    response.write(body.subarray(at, at + 1));
    at += 1;
  }, everyMs);
  response.on("close", () => clearInterval(timer));
}

const server = https.createServer(
  { cert: await readFile(values.cert), key: await readFile(values.key) },
  async (request, response) => {
    const address = new URL(request.url, "https://x");
    const wanted = path.resolve(root, "." + decodeURIComponent(address.pathname));
    if (!wanted.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let size;
    try {
      size = (await stat(wanted)).size;
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
      return;
    }
    response.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": size });
    if (address.searchParams.has("stall")) {
      response.flushHeaders();
      return;
    }
    if (address.searchParams.has("trickle")) {
      response.flushHeaders();
      trickle(response, await readFile(wanted), Number(address.searchParams.get("trickle")));
      return;
    }
    // Large files go out in pieces, as a real download would.
    createReadStream(wanted, { highWaterMark: 64 * 1024 }).pipe(response);
  },
);
server.listen(Number(values.port), "127.0.0.1", () => {
  process.stdout.write(`listening ${server.address().port}\n`);
});
process.on("SIGTERM", () => {
  server.closeAllConnections();
  server.close(() => process.exit(0));
});
