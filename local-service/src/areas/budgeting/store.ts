import type { IncomingMessage } from "node:http";
import { seedBudgets, seedCostCenters, type StoredBudget, type StoredCostCenter } from "./seed.js";

export type BudgetBook = {
  costCenters: StoredCostCenter[];
  budgets: StoredBudget[];
  nextId: () => number;
};

const books = new Map<number, BudgetBook>();

/** The cost centres and budgets of the request's working company (X-Company-Id), seeded on first use. */
export function budgetBookOf(request: IncomingMessage): BudgetBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    let lastId = 1000;
    book = { costCenters: seedCostCenters(), budgets: seedBudgets(), nextId: () => (lastId += 1) };
    books.set(companyId, book);
  }
  return book;
}

export function resetBudgeting(): void {
  books.clear();
}
