import { describe, expect, it } from "vitest";
import { applySuggestion, assignDocuments, newSplitRow } from "./splitRows";

const documents = [
  { id: "a", amountTotal: 100, amountPayment: 0 },
  { id: "b", amountTotal: 80, amountPayment: 0 },
];
const fields = (rows: ReturnType<typeof newSplitRow>[]) =>
  rows.map(({ amount, accountId, moduleLineId }) => ({ amount, accountId, moduleLineId }));

describe("applySuggestion", () => {
  it("spreads 150.00 over two invoices open for 100.00 and 80.00", () => {
    const rows = applySuggestion(
      [newSplitRow({ amount: "150.00" })],
      { accountId: "7", documentIds: ["a", "b"] },
      150,
      documents,
    );
    expect(fields(rows)).toEqual([
      { amount: "100.00", accountId: "7", moduleLineId: "a" },
      { amount: "50.00", accountId: "7", moduleLineId: "b" },
    ]);
  });

  it.each([
    [
      "keeps the first split's amount and drops the others",
      [newSplitRow({ amount: "30" }), newSplitRow({ amount: "20" })],
      "30",
    ],
    ["takes the line amount when the first split has none", [newSplitRow()], "150.00"],
    ["makes a split when there is none", [], "150.00"],
  ])("with one document it %s", (_, rows, amount) => {
    expect(fields(applySuggestion(rows, { accountId: "7", documentIds: ["a"] }, -150, documents))).toEqual([
      { amount, accountId: "7", moduleLineId: "a" },
    ]);
  });
});

describe("assignDocuments", () => {
  it("gives the n-th split the n-th document and later splits none", () => {
    const rows = [newSplitRow({ moduleLineId: "x" }), newSplitRow({ moduleLineId: "y" }), newSplitRow()];
    expect(assignDocuments(rows, ["b"]).map((row) => row.moduleLineId)).toEqual(["b", "", ""]);
  });

  it("leaves the splits' documents unchanged when nothing is ticked", () => {
    const rows = [newSplitRow({ moduleLineId: "x" })];
    expect(assignDocuments(rows, []).map((row) => row.moduleLineId)).toEqual(["x"]);
  });
});
