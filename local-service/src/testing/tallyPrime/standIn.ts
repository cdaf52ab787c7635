// A stand-in for a TallyPrime server on this computer: XML over plain HTTP, answering the
// companies and ledgers requests by the envelope's ID with fixture files. Switches at
// POST /__stand-in/mode make it answer as if no company were open, answer nothing, or stop
// taking connections.
import { readFileSync } from "node:fs";
import { createServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export type StandInMode = "normal" | "no-company" | "empty" | "refuse";
const modes: readonly StandInMode[] = ["normal", "no-company", "empty", "refuse"];

const fixture = (name: string) =>
  readFileSync(new URL(`../../../fixtures/tally/${name}`, import.meta.url), "utf8");

const MAX_REQUEST_BYTES = 1024 * 1024;

export type TallyStandIn = {
  readonly port: number;
  /** The envelope IDs of the XML requests in the order they came. */
  readonly requests: string[];
  setMode: (mode: StandInMode) => void;
  close: () => Promise<void>;
};

function readRequest(request: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const pieces: Buffer[] = [];
    let size = 0;
    request.on("data", (piece: Buffer) => {
      size += piece.length;
      if (size > MAX_REQUEST_BYTES) {
        reject(new Error("too large"));
        request.destroy();
      } else pieces.push(piece);
    });
    request.on("end", () => resolve(Buffer.concat(pieces).toString("utf8")));
    request.on("error", reject);
  });
}

const unescape = (text: string) =>
  text
    .replace(/&quot;/g, '"')
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&amp;/g, "&");

/** The fixture's ledgers belong to its first company; any other company has none. */
function ledgersOf(company: string): string {
  const first = /<COMPANY NAME="([^"]*)"/.exec(fixture("companies.xml"))?.[1];
  return first !== undefined && unescape(first) === company
    ? fixture("ledgers.xml")
    : fixture("no-company.xml");
}

function answer(response: ServerResponse, status: number, body: string): void {
  response.writeHead(status, { "Content-Type": "text/xml; charset=utf-8" });
  response.end(body);
}

/** Starts the stand-in on `port` (0 for a free one) of `host`. */
export async function startTallyStandIn(port = 9000, host = "127.0.0.1"): Promise<TallyStandIn> {
  let mode: StandInMode = "normal";
  const requests: string[] = [];
  const handle = async (request: IncomingMessage, response: ServerResponse) => {
    const body = await readRequest(request);
    if (request.url === "/__stand-in/mode" && request.method === "POST") {
      const wanted = modes.find((candidate) => candidate === body.trim());
      if (wanted === undefined) return answer(response, 400, `modes: ${modes.join(", ")}`);
      mode = wanted;
      answer(response, 200, mode);
      if (mode === "refuse") server.close();
      return;
    }
    if (request.method !== "POST") return answer(response, 405, "");
    const id = /<HEADER>[\s\S]*?<ID>([^<]*)<\/ID>/.exec(body)?.[1] ?? "";
    requests.push(id);
    if (mode === "empty") return answer(response, 200, "");
    if (id === "KestraneCompanies") {
      return answer(response, 200, fixture(mode === "no-company" ? "no-company.xml" : "companies.xml"));
    }
    if (id === "KestraneLedgers") {
      const company = /<SVCURRENTCOMPANY>([^<]*)<\/SVCURRENTCOMPANY>/.exec(body)?.[1];
      if (mode === "no-company" || company === undefined)
        return answer(response, 200, fixture("no-company.xml"));
      return answer(response, 200, ledgersOf(unescape(company)));
    }
    answer(response, 200, "<RESPONSE>Unknown Request, cannot be processed</RESPONSE>");
  };

  const server: Server = createServer((request, response) => {
    handle(request, response).catch(() => {
      if (!response.headersSent) answer(response, 400, "");
      else response.destroy();
    });
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  return {
    port: (server.address() as AddressInfo).port,
    requests,
    setMode: (next) => {
      mode = next;
      if (next === "refuse") server.close();
    },
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
