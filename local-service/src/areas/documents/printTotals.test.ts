import { describe, expect, it } from "vitest";
import { settlingRows } from "./printTotals.js";

const amounts = { advancePayment: 10, securityDeposit: 15, pendingPayment: 61.5, shipping: 5 };

describe("the rows that settle a printed document", () => {
  it.each<[Record<string, unknown>, string[][]]>([
    [{}, []],
    [{ showShippingAmount: true }, [["Shipping", "5.00"]]],
    [
      {
        showAdvancePayment: true,
        showAmountSecurityDeposit: true,
        showPendingPayment: true,
        showShippingAmount: true,
      },
      [
        ["Advance payment", "10.00"],
        ["Refundable security deposit", "15.00"],
        ["Pending payment", "61.50"],
        ["Shipping", "5.00"],
      ],
    ],
    [{ showPendingPayment: false, showAdvancePayment: "yes" }, []],
  ])("flags %o print %o", (flags, rows) => {
    expect(settlingRows(flags, amounts)).toEqual(rows);
  });
});
