import { describe, expect, it } from "vitest";
import type { OrderLine } from "../api/procurement";
import { receiptLines, receiveNowDefaults } from "./receiptLines";

const line = (id: number, remaining: number): OrderLine => ({
  purchaseOrderLineId: id,
  productId: id * 10,
  productName: null,
  orderedQuantity: 10,
  receivedQuantity: 10 - remaining,
  remainingQuantity: remaining,
});
const lines = [line(1, 6), line(2, 0), line(3, -2)];

describe("receipt lines", () => {
  it("starts at the remaining quantity, and at 0 when nothing remains", () => {
    expect(receiveNowDefaults(lines)).toEqual({ "1": "6", "2": "0", "3": "0" });
  });

  it.each([
    [
      "the defaults send only what remains",
      { "1": "6", "2": "0", "3": "0" },
      {},
      [{ purchaseOrderLineId: 1, quantityReceived: 6, lotId: null }],
    ],
    [
      "more than remains is sent as typed",
      { "1": "9" },
      {},
      [{ purchaseOrderLineId: 1, quantityReceived: 9 }],
    ],
    [
      "a line with nothing remaining is sent once typed",
      { "2": "1" },
      {},
      [{ purchaseOrderLineId: 2, productId: 20 }],
    ],
    ["text that is not a number is left out", { "1": "abc", "2": "", "3": "-1" }, {}, []],
    [
      "a blank batch is null, a batch is trimmed",
      { "1": "1", "2": "1" },
      { "1": "   ", "2": " L-7 " },
      [{ lotId: null }, { lotId: "L-7" }],
    ],
  ])("%s", (_name, receiveNow, lots, expected) => {
    expect(receiptLines(lines, receiveNow, lots)).toMatchObject(expected);
    expect(receiptLines(lines, receiveNow, lots)).toHaveLength(expected.length);
  });
});
