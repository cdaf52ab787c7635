import { describe, expect, it } from "vitest";
import {
  canConfirm,
  formatLinkNumber,
  hasDuplicatePairs,
  initialPairing,
  linkCount,
  matchOutcome,
  matchSummary,
  pairsToSend,
  priceDiffers,
  type PairingProposal,
  type ProposalInvoiceLine,
} from "./orderPairing";

const line = (id: string, fields: Partial<ProposalInvoiceLine> = {}): ProposalInvoiceLine => ({
  id,
  description: `Line ${id}`,
  quantity: 1,
  unitPrice: 10,
  purchaseOrderLineId: null,
  basis: null,
  ambiguous: false,
  ...fields,
});

const proposal: PairingProposal = {
  invoiceLines: [
    line("a", { purchaseOrderLineId: "1", basis: "existing" }),
    line("b", { purchaseOrderLineId: "2", basis: "product", ambiguous: true }),
    line("c", { purchaseOrderLineId: "9", basis: "other_order" }),
    line("d"),
  ],
  orderLines: [
    { id: "1", description: "Lamp", quantity: 2, unitPrice: 10, invoicedElsewhere: 0 },
    { id: "2", description: "Shade", quantity: 5, unitPrice: 4, invoicedElsewhere: 1 },
  ],
};

describe("pairing an invoice with an order", () => {
  it("starts from the proposal and leaves other-order lines out", () => {
    expect(initialPairing(proposal)).toEqual({ a: "1", b: "2", d: null });
  });

  it.each([
    [
      "the proposal",
      {},
      [
        ["a", "1"],
        ["b", "2"],
        ["d", null],
      ],
      2,
      false,
    ],
    [
      "'Not on this order' for a",
      { a: null },
      [
        ["a", null],
        ["b", "2"],
        ["d", null],
      ],
      1,
      false,
    ],
    [
      "a duplicate",
      { d: "1" },
      [
        ["a", "1"],
        ["b", "2"],
        ["d", "1"],
      ],
      3,
      true,
    ],
    [
      "a duplicate resolved",
      { d: "1", a: null },
      [
        ["a", null],
        ["b", "2"],
        ["d", "1"],
      ],
      2,
      false,
    ],
  ])("with %s sends its pairs, counts and flags duplicates", (_name, change, pairs, count, duplicate) => {
    const pairing = { ...initialPairing(proposal), ...change };
    expect(
      pairsToSend(proposal, pairing).map((pair) => [pair.invoiceLineId, pair.purchaseOrderLineId]),
    ).toEqual(pairs);
    expect(linkCount(proposal, pairing)).toBe(count);
    expect(hasDuplicatePairs(proposal, pairing)).toBe(duplicate);
    expect(canConfirm(proposal, pairing)).toBe(!duplicate);
  });

  it.each([
    ["no proposal", null, false],
    [
      "only other-order lines",
      { invoiceLines: [line("x", { basis: "other_order" })], orderLines: [] },
      false,
    ],
    ["no lines", { invoiceLines: [], orderLines: [] }, false],
  ])("cannot confirm with %s", (_name, given, expected) => {
    expect(canConfirm(given, {})).toBe(expected);
  });

  it.each([
    [null, ""],
    [undefined, ""],
    ["2.500", "2.5"],
    [3, "3"],
    ["0.10", "0.1"],
    ["abc", "abc"],
  ])("writes %j as %j", (value, text) => {
    expect(formatLinkNumber(value)).toBe(text);
  });

  it.each([
    [10, 10, false],
    [10, "10.00", false],
    [null, 0, false],
    [9.5, 10, true],
  ])("invoice price %j against order price %j differs: %s", (invoicePrice, orderPrice, differs) => {
    expect(
      priceDiffers(line("a", { unitPrice: invoicePrice }), {
        id: "1",
        description: null,
        quantity: 1,
        unitPrice: orderPrice,
        invoicedElsewhere: 0,
      }),
    ).toBe(differs);
  });
});

describe("match result", () => {
  const lines = [
    { outcome: "matched", reasons: [] },
    { outcome: "review", reasons: ["Price 2 % above the order"] },
    { outcome: null, reasons: ["Not received"] },
  ];

  it.each([
    ["counts from the lines without problemCount", { lines }, { problems: 2, total: 3 }],
    ["takes the answer's counts", { lines, problemCount: 1, lineCount: 5 }, { problems: 1, total: 5 }],
    ["all matched", { lines: lines.slice(0, 1) }, { problems: 0, total: 1 }],
  ])("%s", (_name, answer, summary) => {
    expect(matchSummary(answer)).toEqual(summary);
  });

  it.each([
    ["matched", "matched"],
    ["review", "review"],
    ["blocked", "blocked"],
    [null, "blocked"],
    ["weird", "blocked"],
  ])("outcome %j reads as %s", (given, outcome) => {
    expect(matchOutcome(given)).toBe(outcome);
  });
});
