import { describe, expect, it } from "vitest";
import { filterOrders, lessQueuedReturns, returnsWhole, stepQuantity } from "./returnModel";

const refund = (lines: Array<[string | number | undefined, number]>) => ({
  lines: lines.map(([returnOfLineId, quantity]) => ({
    ...(returnOfLineId === undefined ? {} : { returnOfLineId }),
    productId: 1,
    name: "Pretzel",
    ean: null,
    quantity,
    unitPrice: 0.95,
    discountPercent: 0,
    taxCodeId: 1,
    taxPercentage: 7,
    netAmount: 0,
    taxAmount: 0,
    grossAmount: 0,
  })),
});

describe("returnable quantities", () => {
  it.each([
    ["3 sold, 1 returned synced, 1 in a queued refund", { "11": 2 }, [refund([[11, -1]])], { "11": 1 }],
    ["nothing queued", { "11": 2, "12": 1.25 }, [], { "11": 2, "12": 1.25 }],
    ["a queued refund of another sale", { "11": 2 }, [refund([[99, -1]])], { "11": 2 }],
    ["never below 0", { "11": 1 }, [refund([[11, -1]]), refund([["11", -1]])], { "11": 0 }],
    ["weighed", { "12": 1.25 }, [refund([[12, -0.5]])], { "12": 0.75 }],
    ["a sale line is no return", { "11": 2 }, [refund([[undefined, 2]])], { "11": 2 }],
  ])("%s", (_name, returnable, queued, expected) => {
    expect(lessQueuedReturns(returnable, queued)).toEqual(expected);
  });

  it.each([
    [{ quantity: 2 }, false],
    [{ quantity: 1.5 }, true],
    [{ quantity: 1, unit: "kg" }, true],
  ])("%j is returned whole: %s", (line, expected) => {
    expect(returnsWhole(line)).toBe(expected);
  });

  it.each([
    [0, -1, 3, 0],
    [0, 1, 3, 1],
    [3, 1, 3, 3],
    [2, -1, 3, 1],
  ] as const)("%s stepped by %s with %s returnable is %s", (chosen, step, returnable, expected) => {
    expect(stepQuantity(chosen, step, returnable)).toBe(expected);
  });

  it.each([
    ["", 3],
    ["000002", 1],
    ["r1-1", 3],
    ["12,5", 1],
    ["4.20", 1],
    ["77", 0],
  ])("orders matching %j: %s", (text, count) => {
    const orders = [
      { number: "R1-1-000001", total: 4.2, cashRounding: 0 },
      { number: "R1-1-000002", total: 12.5, cashRounding: 0 },
      { number: "R1-1-000003", total: 1, cashRounding: 0 },
    ];
    expect(filterOrders(orders, text)).toHaveLength(count);
  });
});
