import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tallyCompaniesRequest, tallyLedgersRequest, xmlEscape } from "./tallyRequests";

const fixture = (name: string) => readFileSync(join(__dirname, "fixtures", name), "utf8").replace(/\n$/, "");

describe("the TallyPrime requests", () => {
  it.each([
    ["the companies", () => tallyCompaniesRequest(), "tally-companies-request.xml"],
    ["a company's ledgers", () => tallyLedgersRequest('R&D "Main" <Co>'), "tally-ledgers-request.xml"],
  ])("ask for %s byte for byte", (_what, build, file) => {
    expect(build()).toBe(fixture(file));
  });

  it.each([
    ["Acme Traders", "Acme Traders"],
    ['R&D "Main" <Co>', "R&amp;D &quot;Main&quot; &lt;Co&gt;"],
    ["Already &amp; escaped", "Already &amp;amp; escaped"],
    ["Mehta's", "Mehta's"],
  ])("escapes %j as %j", (text, escaped) => {
    expect(xmlEscape(text)).toBe(escaped);
  });
});
