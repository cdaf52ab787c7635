import type { IncomingMessage } from "node:http";
import { seedStatements, type StoredStatement } from "./seed.js";

export type StatementBook = { statements: StoredStatement[]; nextId: () => number };

const books = new Map<number, StatementBook>();

/** The bank statements of the request's working company (X-Company-Id), seeded on first use. */
export function statementBookOf(request: IncomingMessage): StatementBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    let lastId = 10000;
    book = { statements: seedStatements(), nextId: () => (lastId += 1) };
    books.set(companyId, book);
  }
  return book;
}

export function resetStatements(): void {
  books.clear();
}
