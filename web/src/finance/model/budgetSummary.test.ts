import { describe, expect, it } from "vitest";
import { budgetSummary, type VersusActualRow } from "./budgetSummary";

const row = (ledgerAccountId: string, kind: VersusActualRow["kind"], budget: number, actual: number) => ({
  ledgerAccountId,
  kind,
  budget,
  actual,
});
const lines = (...ids: string[]) => ids.map((ledgerAccountId) => ({ ledgerAccountId }));

describe("budgetSummary", () => {
  it("shows 1,200 spent against 1,000 as 120% used and −200.00 remaining, over budget", () => {
    const summary = budgetSummary(
      [row("27", "expense", 600, 700), row("27", "expense", 400, 500)],
      lines("27"),
    );
    expect(summary).toEqual({
      income: null,
      net: null,
      expenses: { budget: 1000, actual: 1200, remaining: -200, usedPercent: 120, overBudget: true },
    });
  });

  it("sets income against expenses in a net result", () => {
    const summary = budgetSummary(
      [row("37", "income", 1500, 1000), row("27", "expense", 450, 500), row("29", "expense", 200, 0)],
      lines("37", "27", "29"),
    );
    expect(summary.income).toEqual({ budget: 1500, actual: 1000, difference: -500, reachedPercent: 67 });
    expect(summary.expenses).toMatchObject({ budget: 650, actual: 500, remaining: 150, usedPercent: 77 });
    expect(summary.net).toEqual({ budget: 850, actual: 500, difference: -350, belowBudget: true });
  });

  it.each([
    ["a budget of 0", [row("37", "income", 0, 50)], { difference: 50, reachedPercent: null }],
    ["a budget beaten", [row("37", "income", 100, 125)], { difference: 25, reachedPercent: 125 }],
  ])("reads income with %s", (_case, rows, expected) => {
    expect(budgetSummary(rows, lines("37")).income).toMatchObject(expected);
  });

  it("counts only the accounts the saved lines name", () => {
    const summary = budgetSummary([row("37", "income", 0, 900), row("27", "expense", 100, 50)], lines("27"));
    expect(summary.income).toBeNull();
    expect(summary.expenses).toMatchObject({ budget: 100, actual: 50, overBudget: false });
  });

  it("is empty without rows", () => {
    expect(budgetSummary([], lines("27"))).toEqual({ income: null, expenses: null, net: null });
  });
});

describe("budgetSummary rounding", () => {
  it.each([
    ["a half cent up", 1.015, 1.02],
    ["a half cent down when negative", -0.125, -0.13],
    ["a value that binary fractions hold just below a half", 2.675, 2.68],
  ])("rounds %s away from zero", (_case, actual, expected) => {
    expect(budgetSummary([row("37", "income", 0, actual)], lines("37")).income).toMatchObject({
      actual: expected,
      difference: expected,
    });
  });
});
