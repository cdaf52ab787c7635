import { describe, expect, it } from "vitest";
import { refundCashPart, type CashRounding } from "../arithmetic/cash";
import {
  canComplete,
  cardDescription,
  isReceiptEmail,
  offeredMethods,
  paymentFigures,
  paymentsFor,
  quickCashAmounts,
  refundMethods,
} from "./paymentAmounts";

const nearest05: CashRounding = { increment: 0.05, mode: "nearest" };
const none: CashRounding = { increment: null, mode: "nearest" };

describe("payment amounts", () => {
  it.each([
    [
      "cash 17.32 at 0.05",
      17.32,
      "cash",
      "20",
      "",
      nearest05,
      { cashDue: 17.3, cashRounding: -0.02, change: 2.7 },
    ],
    [
      "split 30.00, 12.50 on card",
      30,
      "split",
      "",
      "12.50",
      nearest05,
      { cashDue: 17.5, cashRounding: 0, cardPart: 12.5 },
    ],
    [
      "card takes no cash",
      17.32,
      "creditcard",
      "",
      "",
      nearest05,
      { cashDue: 0, cashRounding: 0, terminalAmount: 17.32 },
    ],
    ["5.00 for 7.00", 7, "cash", "5.00", "", none, { cashDue: 7, change: null }],
    ["a comma in the tendered amount", 7, "cash", "10,5", "", none, { tendered: 10.5, change: 3.5 }],
  ])("%s", (_name, total, method, tendered, card, rounding, expected) => {
    expect(paymentFigures({ total, method, tenderedText: tendered, cardText: card, rounding })).toMatchObject(
      expected,
    );
  });

  it.each([
    ["cash with change", "cash", 17.32, "20", "", true, true],
    ["cash without enough", "cash", 7, "5", "", true, false],
    ["cash not typed", "cash", 7, "", "", true, false],
    ["split 12.50 of 30", "split", 30, "17.50", "12.50", true, true],
    ["split card part 0", "split", 30, "30", "0", true, false],
    ["split card part above the total", "split", 30, "", "31", true, false],
    ["split card only, no cash due", "split", 30, "", "30", true, true],
    ["card settled", "creditcard", 10, "", "", true, true],
    ["terminal took 9.99 for 10.00", "creditcard", 10, "", "", false, false],
    ["on account", "account", 10, "", "", true, true],
  ])("%s: completable %s", (_name, method, total, tendered, card, settled, expected) => {
    const figures = paymentFigures({
      total,
      method,
      tenderedText: tendered,
      cardText: card,
      rounding: nearest05,
    });
    expect(canComplete(method, figures, total, settled)).toBe(expected);
  });

  it.each([
    [17.3, [], [20, 50, 100]],
    [3.2, [], [5, 10, 20, 50]],
    [20.01, [], [25, 30, 40, 50]],
    [12, [10, 20, 20, 50], [20, 50]],
    [1, [1, 2, 5, 10, 20, 50, 100], [1, 2, 5, 10, 20, 50]],
  ])("quick cash for %s (configured %j) is %j", (due, configured, expected) => {
    expect(quickCashAmounts(due, configured)).toEqual(expected);
  });

  it.each([
    [["cash", "creditcard"], false, true, ["cash", "creditcard", "split"]],
    [["cash", "creditcard", "account"], true, true, ["cash", "creditcard", "split", "account"]],
    [["cash", "account"], true, false, ["cash"]],
    [[], false, false, []],
  ])("methods of %j (customer %s, on account %s)", (register, customer, account, expected) => {
    expect(offeredMethods(register, customer, account)).toEqual(expected);
  });

  it("split pays the card part, then the cash due with what was handed over", () => {
    const figures = paymentFigures({
      total: 30,
      method: "split",
      tenderedText: "20",
      cardText: "12.50",
      rounding: nearest05,
    });
    expect(paymentsFor("split", 30, figures, "tp_1")).toEqual([
      { method: "creditcard", amount: 12.5, tendered: null, terminalPaymentId: "tp_1" },
      { method: "cash", amount: 17.5, tendered: 20 },
    ]);
  });

  it.each([
    ["visa", "4242", "Visa •••• 4242"],
    ["mastercard", null, "Mastercard"],
    [null, "0005", "•••• 0005"],
    [null, null, null],
  ])("card %s %s reads %s", (brand, last4, expected) => {
    expect(cardDescription(brand, last4)).toBe(expected);
  });

  it.each([
    ["", true],
    ["  ana@example.com ", true],
    ["ana@example", false],
    ["ana example@x.de", false],
    ["@example.com", false],
  ])("receipt address %j is accepted: %s", (text, expected) => {
    expect(isReceiptEmail(text)).toBe(expected);
  });
});

describe("refunds", () => {
  it("a cash refund of -10.07 rounded down pays out 10.10 with -0.03 rounding", () => {
    expect(refundCashPart(-10.07, "cash", { increment: 0.05, mode: "down" })).toEqual({
      amount: -10.1,
      cashRounding: -0.03,
    });
  });

  it.each([
    [["cash", "creditcard"], ["creditcard"], ["creditcard", "cash"]],
    [["cash"], null, ["cash"]],
    [[], null, ["cash"]],
  ])("refund methods of register %j paid with %j", (register, paid, expected) => {
    expect(refundMethods(register, paid)).toEqual(expected);
  });
});
