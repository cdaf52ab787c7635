import type { IncomingMessage } from "node:http";

/** The accounts each Tally company's parties became, by the ledger's GUID (or name without one). */
export type TallyBook = { imported: Map<string, number> };

const books = new Map<number, TallyBook>();

export function tallyBookOf(request: IncomingMessage): TallyBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    book = { imported: new Map() };
    books.set(companyId, book);
  }
  return book;
}

export function resetTally(): void {
  books.clear();
}
