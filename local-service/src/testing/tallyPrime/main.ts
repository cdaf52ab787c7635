// Runs the TallyPrime stand-in on its own: node dist/testing/tallyPrime/main.js --port 9000
import { parseArgs } from "node:util";
import { startTallyStandIn } from "./standIn.js";

const { values } = parseArgs({
  options: {
    port: { type: "string", default: "9000" },
    host: { type: "string", default: "127.0.0.1" },
  },
});

const port = Number(values.port);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`tally stand-in: invalid port "${values.port}"`);
  process.exit(2);
}
try {
  const standIn = await startTallyStandIn(port, values.host);
  console.log(`tally stand-in listening on http://${values.host}:${standIn.port}`);
} catch (error) {
  console.error(`tally stand-in: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
}
