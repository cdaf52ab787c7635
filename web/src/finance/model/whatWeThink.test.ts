import { describe, expect, it } from "vitest";
import { whatWeThink } from "./whatWeThink";

const open = {
  band: "review",
  reconciledTo: null,
  suggestion: null,
  ledgerSuggestion: null,
  ledgerAccountCode: null,
  ledgerAccountName: null,
};
const texts = { suggestedAccount: "Suggested account" };

describe("whatWeThink", () => {
  it.each([
    [
      "a match names the account and its documents",
      {
        band: "matched",
        reconciledTo: { accountName: "Acme", documents: [{ number: "INV-1" }, { number: "INV-2" }] },
      },
      { text: "Acme, INV-1, INV-2", reason: null },
    ],
    [
      "a booking names its ledger account",
      {
        band: "matched",
        reconciledTo: { accountName: null, documents: [] },
        ledgerAccountCode: "4900",
        ledgerAccountName: "Bank charges",
      },
      { text: "4900 – Bank charges", reason: null },
    ],
    ["a match with nothing known", { band: "matched" }, { text: "—", reason: null }],
    [
      "a suggestion without an account name",
      { band: "suggested", suggestion: { accountName: null, reason: "Looks like them." } },
      { text: "Suggested account", reason: "Looks like them." },
    ],
    [
      "a remembered ledger account",
      {
        band: "suggested",
        ledgerSuggestion: { ledgerAccountCode: "4600", ledgerAccountName: "Travel", reason: "Last time." },
      },
      { text: "4600 – Travel", reason: "Last time." },
    ],
    ["nothing to go on", {}, { text: "—", reason: null }],
  ])("%s", (_name, change, reading) => {
    expect(whatWeThink({ ...open, ...change }, texts)).toEqual(reading);
  });
});
