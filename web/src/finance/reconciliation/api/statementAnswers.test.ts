import { describe, expect, it } from "vitest";
import { z } from "zod";
import { reconciliationEntrySchema, statementLineSchema } from "./statementReconciliation";
import { quickEntry, quickLine, readArray, readRecord } from "./statementAnswers";

// What the schemas alone make of an answer: the quick readers must give exactly the same.
const schemaLines = z.array(statementLineSchema).catch([]);
const schemaEntries = z.record(z.string(), reconciliationEntrySchema).catch({});

const line = {
  id: 7001,
  date: "2026-11-02",
  contraAccountName: "ACME",
  contraAccountNumber: "NL91",
  description: "Payment",
  debitCredit: "credit",
  amount: 12.5,
  ledgerAccountCode: null,
  ledgerAccountName: null,
  hints: { accountRef: "REF-1", receiptRef: null },
};

describe("reading statement lines quickly", () => {
  it.each([
    ["a well-formed line", [line]],
    ["missing texts and hints", [{ id: "a", debitCredit: "debit" }]],
    ["an amount as text", [{ ...line, amount: "12.50" }]],
    ["an amount that is no number", [{ ...line, amount: "twelve" }]],
    ["an infinite amount", [{ ...line, amount: Number.POSITIVE_INFINITY }]],
    ["an unknown direction", [{ ...line, debitCredit: "sideways" }]],
    ["extra fields", [{ ...line, extra: 1 }]],
    ["hints of the wrong kind", [line, { ...line, id: 2, hints: { accountRef: 5 } }]],
    ["a line without an id", [line, { ...line, id: undefined }]],
    ["a line that is no object", [line, "line"]],
    ["no list at all", { lines: [] }],
    ["nothing", undefined],
  ])("%s", (_name, lines) => {
    expect(readArray(lines, quickLine, statementLineSchema)).toEqual(schemaLines.parse(lines));
  });
});

const matched = {
  band: "matched",
  reconciledTo: {
    accountId: 1,
    accountName: "Acme",
    documents: [{ id: 1001, documentType: "invoice", number: "INV-1", amount: 10 }],
  },
};

describe("reading reconciliation entries quickly", () => {
  it.each([
    ["a match", { 1: matched }],
    [
      "a suggestion",
      { 1: { band: "ready", suggestion: { accountName: "P", documentCount: 2, reason: "r" } } },
    ],
    [
      "a ledger suggestion",
      {
        1: {
          band: "suggested",
          ledgerSuggestion: {
            ledgerAccountId: 34,
            ledgerAccountCode: "4900",
            ledgerAccountName: "Fees",
            reason: "r",
          },
        },
      },
    ],
    ["a bare band", { 1: { band: "review" } }],
    ["an unknown band", { 1: { band: "later" } }],
    ["a count as text", { 1: { band: "ready", suggestion: { documentCount: "3" } } }],
    ["documents of another shape", { 1: { ...matched, reconciledTo: { documents: "none" } } }],
    ["a document without a type", { 1: { ...matched, reconciledTo: { documents: [{ id: 1 }] } } }],
    ["a ledger suggestion without its account", { 1: matched, 2: { band: "ready", ledgerSuggestion: {} } }],
    ["an entry that is no object", { 1: matched, 2: 5 }],
    ["a list instead of a record", [matched]],
    ["nothing", null],
  ])("%s", (_name, entries) => {
    expect(readRecord(entries, quickEntry, reconciliationEntrySchema)).toEqual(schemaEntries.parse(entries));
  });
});
