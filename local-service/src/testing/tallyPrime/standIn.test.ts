import { afterEach, describe, expect, it } from "vitest";
import { startTallyStandIn, type TallyStandIn } from "./standIn.js";

let standIn: TallyStandIn | null = null;
afterEach(async () => {
  await standIn?.close();
  standIn = null;
});

const envelope = (id: string, company?: string) =>
  `<ENVELOPE>\n<HEADER>\n<VERSION>1</VERSION>\n<ID>${id}</ID>\n</HEADER>\n<BODY><DESC><STATICVARIABLES>` +
  (company === undefined ? "" : `<SVCURRENTCOMPANY>${company}</SVCURRENTCOMPANY>`) +
  "</STATICVARIABLES></DESC></BODY>\n</ENVELOPE>";

async function post(body: string, path = "/"): Promise<string> {
  const response = await fetch(`http://127.0.0.1:${String(standIn?.port)}${path}`, {
    method: "POST",
    headers: { "Content-Type": "text/xml; charset=utf-8" },
    body,
  });
  return response.text();
}

describe("the TallyPrime stand-in", () => {
  it("answers by the envelope's ID, the ledgers only for its company", async () => {
    standIn = await startTallyStandIn(0);
    expect(await post(envelope("KestraneCompanies"))).toContain('<COMPANY NAME="Mehta &amp; Sons Traders"');
    expect(await post(envelope("KestraneLedgers", "Mehta &amp; Sons Traders"))).toContain("<LEDGER NAME=");
    expect(await post(envelope("KestraneLedgers", "Kaveri Textiles Pvt Ltd"))).not.toContain("<LEDGER");
    expect(standIn.requests).toEqual(["KestraneCompanies", "KestraneLedgers", "KestraneLedgers"]);
  });

  it.each([
    ["no-company", (text: string) => expect(text).not.toContain("<COMPANY")],
    ["empty", (text: string) => expect(text).toBe("")],
  ])("answers as switched: %s", async (mode, check) => {
    standIn = await startTallyStandIn(0);
    expect(await post(mode, "/__stand-in/mode")).toBe(mode);
    check(await post(envelope("KestraneCompanies")));
  });

  it("refuses connections once switched to refuse", async () => {
    standIn = await startTallyStandIn(0);
    await post("refuse", "/__stand-in/mode");
    await expect(post(envelope("KestraneCompanies"))).rejects.toThrow();
  });
});
