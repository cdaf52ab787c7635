import { roundMoney } from "../../foundation/format/money";

export type VersusActualRow = {
  ledgerAccountId: string;
  budget: number;
  actual: number;
  kind: "income" | "expense";
};

export type IncomeSummary = {
  budget: number;
  actual: number;
  /** Actual − budget; red when negative. */
  difference: number;
  /** Whole percent of the budget reached; null when the budget is 0. */
  reachedPercent: number | null;
};

export type ExpenseSummary = {
  budget: number;
  actual: number;
  /** Budget − actual; red when negative. */
  remaining: number;
  /** Whole percent of the budget used; null when the budget is 0. */
  usedPercent: number | null;
  overBudget: boolean;
};

export type NetSummary = {
  budget: number;
  actual: number;
  difference: number;
  /** The actual net falls short of the budgeted net. */
  belowBudget: boolean;
};

export type BudgetSummary = {
  income: IncomeSummary | null;
  expenses: ExpenseSummary | null;
  net: NetSummary | null;
};

const cents = roundMoney;
const percentOf = (actual: number, budget: number) =>
  budget === 0 ? null : Math.round((actual / budget) * 100);

/**
 * The budget page's summary: the against-actual rows of the accounts the saved lines name,
 * summed by kind; a row only for a kind that has rows, and a net result when both have.
 */
export function budgetSummary(
  rows: readonly VersusActualRow[],
  lines: readonly { ledgerAccountId: string }[],
): BudgetSummary {
  const accounts = new Set(lines.map((line) => line.ledgerAccountId));
  const sum = (kind: VersusActualRow["kind"]) => {
    const matching = rows.filter((row) => row.kind === kind && accounts.has(row.ledgerAccountId));
    if (matching.length === 0) return null;
    return {
      budget: cents(matching.reduce((total, row) => total + row.budget, 0)),
      actual: cents(matching.reduce((total, row) => total + row.actual, 0)),
    };
  };
  const income = sum("income");
  const expense = sum("expense");
  const incomeSummary: IncomeSummary | null = income && {
    ...income,
    difference: cents(income.actual - income.budget),
    reachedPercent: percentOf(income.actual, income.budget),
  };
  const expenseSummary: ExpenseSummary | null = expense && {
    ...expense,
    remaining: cents(expense.budget - expense.actual),
    usedPercent: percentOf(expense.actual, expense.budget),
    overBudget: expense.budget !== 0 && expense.actual > expense.budget,
  };
  let net: NetSummary | null = null;
  if (income && expense) {
    const budget = cents(income.budget - expense.budget);
    const actual = cents(income.actual - expense.actual);
    net = { budget, actual, difference: cents(actual - budget), belowBudget: actual < budget };
  }
  return { income: incomeSummary, expenses: expenseSummary, net };
}
