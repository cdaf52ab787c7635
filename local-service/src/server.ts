import { createServer } from "node:http";
import { parseArgs } from "node:util";
import { createApp } from "./app.js";

const { values } = parseArgs({
  options: {
    port: { type: "string", default: "8787" },
    host: { type: "string", default: "127.0.0.1" },
  },
});

const port = Number(values.port);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`local-service: invalid port "${values.port}"`);
  process.exit(2);
}
const host = values.host;

const server = createServer(createApp());
server.keepAliveTimeout = 2_000;

server.on("error", (error) => {
  console.error(`local-service: ${error.message}`);
  process.exit(1);
});

server.listen(port, host, () => {
  const address = server.address();
  const actualPort = typeof address === "object" && address ? address.port : port;
  const shownHost = host.includes(":") ? `[${host}]` : host;
  console.log(`listening on http://${shownHost}:${actualPort}`);
});

function stop(signal: NodeJS.Signals) {
  console.log(`local-service: ${signal}, stopping`);
  server.close(() => process.exit(0));
  server.closeAllConnections();
  setTimeout(() => process.exit(0), 2_000).unref();
}
process.once("SIGTERM", stop);
process.once("SIGINT", stop);
