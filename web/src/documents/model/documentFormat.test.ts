import { afterEach, describe, expect, it, vi } from "vitest";
import { formatDocumentMoney } from "./documentFormat";

describe("formatDocumentMoney", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [
      "1234.5",
      "EUR",
      new Intl.NumberFormat(undefined, { style: "currency", currency: "EUR" }).format(1234.5),
    ],
    [-20, "USD", new Intl.NumberFormat(undefined, { style: "currency", currency: "USD" }).format(-20)],
    ["7", "NOT-A-CODE", "7.00"],
    [null, "EUR", "—"],
    ["", "EUR", "—"],
  ])("formats %j in %s as %j", (amount, currency, expected) => {
    expect(formatDocumentMoney(amount, currency)).toBe(expected);
  });

  it("makes one number format per currency however many amounts it formats", () => {
    const made = vi.spyOn(Intl, "NumberFormat");
    for (let row = 0; row < 100; row += 1) {
      formatDocumentMoney(row, "GBP");
      formatDocumentMoney(row, "JPY");
    }
    expect(made.mock.calls.length).toBeLessThanOrEqual(2);
  });
});
