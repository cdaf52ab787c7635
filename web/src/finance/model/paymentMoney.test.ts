import { describe, expect, it } from "vitest";
import { achTotal, formatPaymentMoney, formatUsDollars } from "./paymentMoney";

describe("formatPaymentMoney", () => {
  it.each([
    ["the row's currency", 1234.5, "USD", "EUR", "$1,234.50"],
    ["the user's currency when the row has none", 12, null, "GBP", "£12.00"],
    ["euro when neither has one", 12, null, null, "€12.00"],
    ["two decimals even where the currency has none", 500, "JPY", null, "¥500.00"],
    ["a refused currency as the plain number", 12.3, "NOT-A-CODE", null, "12.30"],
    ["no amount as a dash", null, "USD", null, "—"],
  ])("shows %s", (_, value, currency, userCurrency, expected) => {
    expect(formatPaymentMoney(value, currency, userCurrency, "en-US")).toBe(expected);
  });
});

describe("formatUsDollars", () => {
  it.each([
    [1500, "$1,500.00"],
    ["75.5", "$75.50"],
    ["0", "$0.00"],
    ["nonsense", "$0.00"],
  ])("%s reads %s", (value, expected) => {
    expect(formatUsDollars(value)).toBe(expected);
  });
});

describe("achTotal", () => {
  const payments = [
    { id: 1, amount: 0.1, problem: null },
    { id: 2, amount: 0.2, problem: null },
    { id: 3, amount: 900, problem: "No routing number." },
    { id: 4, amount: 50, problem: null },
  ];
  it.each([
    ["the chosen ones, to the cent", ["1", "2"], 0.3],
    ["without a payment that has a problem", ["1", "3", "4"], 50.1],
    ["nothing when nothing is chosen", [], 0],
  ])("adds %s", (_, chosen, expected) => {
    expect(achTotal(payments, new Set(chosen))).toBe(expected);
  });
});
