import { describe, expect, it } from "vitest";
import { countedEntries, countLineState } from "./countLineState";
import { addTransferLines, transferStatusText, transferStatusTone } from "./transferLines";

describe("countLineState", () => {
  it.each([
    ["7", 10, { difference: -3, label: "\u22123", tone: "down" }],
    ["10", 10, { difference: 0, label: "Matches", tone: "muted" }],
    ["12.5", 10, { difference: 2.5, label: "+2.5", tone: "up" }],
    [7, 10, { difference: -3, label: "\u22123", tone: "down" }],
    ["", 10, { difference: null, label: "—", tone: "muted" }],
    ["  ", 10, { difference: null, label: "—", tone: "muted" }],
    ["abc", 10, { difference: null, label: "—", tone: "muted" }],
    [null, 10, { difference: null, label: "—", tone: "muted" }],
    ["0", 0, { difference: 0, label: "Matches", tone: "muted" }],
  ])("%j counted against %j on record", (value, system, state) => {
    expect(countLineState(value, system)).toEqual(state);
  });

  it("sends only the typed numbers", () => {
    expect(countedEntries({ "1": "7", "2": "", "3": "x", "4": "0" })).toEqual([
      { id: "1", countedQuantity: 7 },
      { id: "4", countedQuantity: 0 },
    ]);
  });
});

describe("transfer lines", () => {
  it("adds new products once at quantity 1 and leaves an existing line as it is", () => {
    const lines = [{ productId: 1, name: "Desk lamp", quantity: 4 }];
    expect(
      addTransferLines(lines, [
        { id: "1", name: "Desk lamp" },
        { id: 2, name: "Office chair" },
        { id: 2, name: "Office chair" },
        { id: 3, name: null },
      ]),
    ).toEqual([
      { productId: 1, name: "Desk lamp", quantity: 4 },
      { productId: 2, name: "Office chair", quantity: 1 },
      { productId: 3, name: "Unnamed product", quantity: 1 },
    ]);
  });

  it.each([
    ["draft", "draft", "neutral"],
    ["in_transit", "in transit", "info"],
    ["received", "received", "success"],
  ])("status %j reads %j", (status, text, tone) => {
    expect(transferStatusText(status)).toBe(text);
    expect(transferStatusTone(status)).toBe(tone);
  });
});
