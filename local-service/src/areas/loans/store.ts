import type { IncomingMessage } from "node:http";
import { seedLoans, type StoredLoan } from "./seed.js";

export type LoanBook = { loans: StoredLoan[]; nextId: () => number };

const books = new Map<number, LoanBook>();

/** The loans of the request's working company (X-Company-Id), seeded on first use. */
export function loanBookOf(request: IncomingMessage): LoanBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    let lastId = 1000;
    book = { loans: seedLoans(), nextId: () => (lastId += 1) };
    books.set(companyId, book);
  }
  return book;
}

export function resetLoans(): void {
  books.clear();
}
