import { afterEach, describe, expect, it, vi } from "vitest";
import { formatMoney, formatNumber } from "../../../foundation/format/numberFormat";
import type { UserSettings } from "../../../foundation/preferences/userSettingsSchema";
import { isOutsideLedger, payslipLineAmount, payslipLineBasis, runActions, runQuestion } from "./payroll";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../../../foundation/preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
afterEach(() => {
  settings.current = null;
});

const formatters = { number: formatNumber, money: formatMoney };

describe("pay run actions", () => {
  it.each([
    ["draft", ["Calculate"]],
    ["calculated", ["Approve", "Recalculate", "Return to draft"]],
    ["approved", ["Post to ledger"]],
    ["posted", ["Mark paid"]],
    ["paid", []],
  ])("a %s run offers %j", (status, labels) => {
    expect(runActions(status).map((entry) => entry.label)).toEqual(labels);
  });

  it.each([
    ["calculate", "draft", null],
    ["calculate", "calculated", "Rebuild every payslip?"],
    ["post", "approved", "Post this payroll to the ledger?"],
    ["approve", "calculated", null],
    ["mark-paid", "posted", null],
  ] as const)("%s on a %s run asks %j", (action, status, title) => {
    expect(runQuestion(action, status)?.title ?? null).toBe(title);
  });

  it.each([
    [{ status: "posted", journalId: null }, true],
    [{ status: "posted", journalId: "4" }, false],
    [{ status: "approved", journalId: null }, false],
  ])("%o is outside the ledger: %s", (run, expected) => {
    expect(isOutsideLedger(run)).toBe(expected);
  });
});

describe("payslip line text", () => {
  it("shows the rate with two decimals and the user's money format on the base only", () => {
    settings.current = {
      separatorDecimal: ",",
      separatorThousand: ".",
      currencySymbol: "€",
      currencyPlacement: "symbol_before",
    };
    const line = { type: "deduction", amount: "200", appliedRate: "10", calculationBase: "2000" };
    expect(payslipLineBasis(line, "of", formatters)).toBe("10,00% of € 2.000,00");
    expect(payslipLineAmount(line, formatters)).toBe("\u2212€ 200,00");
  });

  it.each([
    [{ type: "earning", amount: "2000", appliedRate: null, calculationBase: "2000" }, null, "2,000.00"],
    [{ type: "employer_cost", amount: "80", appliedRate: "4", calculationBase: null }, null, "80.00"],
    [
      { type: "deduction", amount: "5.5", appliedRate: "0.5", calculationBase: "1100" },
      "0.50% of 1,100.00",
      "\u22125.50",
    ],
  ])("%o reads %j and %s", (line, basis, amount) => {
    expect(payslipLineBasis(line, "of", formatters)).toBe(basis);
    expect(payslipLineAmount(line, formatters)).toBe(amount);
  });
});
