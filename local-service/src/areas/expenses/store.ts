import type { IncomingMessage } from "node:http";
import { seedExpenses, type StoredExpense } from "./seed.js";

const books = new Map<number, StoredExpense[]>();

/** The expenses of the request's working company (X-Company-Id), seeded on first use. */
export function expensesOf(request: IncomingMessage): StoredExpense[] {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    book = seedExpenses();
    books.set(companyId, book);
  }
  return book;
}

export function removeExpense(request: IncomingMessage, id: number): boolean {
  const book = expensesOf(request);
  const index = book.findIndex((expense) => expense.id === id);
  if (index === -1) return false;
  book.splice(index, 1);
  return true;
}

export function resetExpenses(): void {
  books.clear();
}
