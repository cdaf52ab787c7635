import { describe, expect, it } from "vitest";
import { formatInvoiceAmount, invoiceStatus } from "./providerInvoiceAmount";

describe("provider invoice amounts", () => {
  it.each([
    [1234567.5, ",", ".", "1.234.567,50"],
    ["1234567.5", ".", ",", "1,234,567.50"],
    [49, ".", ",", "49.00"],
    [999.999, ",", ".", "1.000,00"],
    [-1234.5, ",", " ", "-1 234,50"],
    [0, ",", ".", "0,00"],
    [null, ",", ".", "—"],
    [undefined, ",", ".", "—"],
    ["n/a", ",", ".", "n/a"],
  ])("%j with %j and %j shows %j", (value, decimal, thousand, shown) => {
    expect(formatInvoiceAmount(value, decimal, thousand)).toBe(shown);
  });

  it.each([
    [1, "Draft", "neutral"],
    [2, "Sent", "primary"],
    [3, "Paid", "success"],
    [4, "Overdue", "error"],
    [7, "7", "neutral"],
  ])("status %s is %s", (status, label, tone) => {
    expect(invoiceStatus(status)).toEqual({ label, tone });
  });
});
