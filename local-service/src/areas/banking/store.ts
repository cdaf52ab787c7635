import type { IncomingMessage } from "node:http";
import { seedStatements, type StoredStatement, type StoredStatementLine } from "./seed.js";
export { openLine } from "./seed.js";
export type { StoredStatementLine } from "./seed.js";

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

/** A line of one of the company's statements, with its statement. */
export function findStatementLine(
  request: IncomingMessage,
  lineId: number,
): { statement: StoredStatement; line: StoredStatementLine } | undefined {
  for (const statement of statementBookOf(request).statements) {
    const line = statement.lines.find((candidate) => candidate.id === lineId);
    if (line !== undefined) return { statement, line };
  }
  return undefined;
}

/** Opens again the lines a reversed journal entry had booked. */
export function releaseLinesBookedBy(request: IncomingMessage, entryNumber: number): void {
  for (const statement of statementBookOf(request).statements) {
    for (const line of statement.lines) {
      if (line.bookedByEntry !== entryNumber) continue;
      Object.assign(line, { bookedByEntry: null, reconciled: false, match: null });
    }
  }
}
